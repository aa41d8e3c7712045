/*
 * Checks the compounding table and the two rate formulas directly, without the menu dialogue.
 */
#include "finance_menu.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(FinanceMenu, EveryCompoundingChoice)
{
    const struct {
        int tf;
        float m;
        // A std::string makes the comparison below one of text, not of pointers.
        std::string tipo;
    } cases[] = {{1, 12, "Mensual"},      {2, 6, "Bimestral"}, {3, 4, "Trimestral"},
                 {4, 3, "Cuatrimestral"}, {5, 2, "Semestral"}, {6, 1, "Anual"}};
    for (const auto& c : cases) {
        const Capitalizacion cap = capitalizationOf(c.tf);
        EXPECT_EQ(cap.m, c.m) << c.tf;
        EXPECT_EQ(cap.tipo, c.tipo) << c.tf;
    }
}

TEST(FinanceMenu, QuarterlyRatesInTheDefaultFormat)
{
    // 4 periods a year: (1.12^(1/4) - 1) * 4 and (1 + 0.12 / 4)^4 - 1.
    std::ostringstream out;
    // A stream prints six significant digits by default, which hides smaller rounding differences.
    out << nominalRate(0.12f, 4) << " " << effectiveRate(0.12f, 4);
    EXPECT_EQ(out.str(), "11.4949 12.5509");
}
