#include "molaridad.hpp"
#include "normalidad.hpp"
#include "solution_classes.hpp"

#include <gtest/gtest.h>

// Through the base class, each kind divides its own amount by the litres.
TEST(Concentration, EachKindThroughTheBase)
{
    Molaridad mol;
    mol.setData("Glucosa", "C6H12O6", 2.0f, 0.5f);
    Normalidad nor;
    nor.setData("Acido", "H2SO4", 0.25f, 1000.0f);
    Solucion sol;
    sol.setData("Agua", "H2O");

    EXPECT_FLOAT_EQ(concentrationOf(mol), 4.0f);
    EXPECT_FLOAT_EQ(concentrationOf(nor), 0.00025f);
    EXPECT_FLOAT_EQ(concentrationOf(sol), 0.0f);
    EXPECT_EQ(mol.nombre, "Glucosa");
    EXPECT_EQ(nor.formula, "H2SO4");
}
