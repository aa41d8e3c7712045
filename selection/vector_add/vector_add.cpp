/*
 * Adds two vectors from their magnitudes and the angle between them, with the first vector lying
 * along the x axis. runVectorAdd hands runOption to the repeat cycle; each pass shows the menu and
 * sends the choice to one case function. That function reads its input through readMagnitudes, and
 * through readAngle where the angle isn't fixed, then prints the resultant's magnitude and
 * direction. The formulas after the unnamed namespace do no input or output, and nothing is kept
 * from one pass to the next.
 */
#include "vector_add.hpp"

#include "selection_frame.hpp"

#include <cmath>

using namespace selection_frame;

namespace {

// The numbers here are tied to runOption: 1 to 5 follow the order of its list and 6 is the value
// it tests for the exit. Moving a line means changing both.
constexpr const char* menu = "\n\t|--------------------------------|"
                             "\n\t|  *** Suma de dos vectores ***  |"
                             "\n\t|--------------------------------|"
                             "\n\t|  1. Ángulo cero                |"
                             "\n\t|  2. Ángulo agudo               |"
                             "\n\t|  3. Ángulo recto               |"
                             "\n\t|  4. Ángulo obtuso              |"
                             "\n\t|  5. Ángulo llano               |"
                             "\n\t|  6. Salida                     |"
                             "\n\t|--------------------------------|";

struct Magnitudes {
    float u1 = 0;
    float u2 = 0;
};

float readAngle(bool (*inRange)(float))
{
    return readAfterWait<float>("\n\tDigite el ángulo de operación:  ", inRange,
                                "\n\tError. Digite el ángulo de operación:  ", pausa);
}

// Both magnitudes, then their echo.
Magnitudes readMagnitudes()
{
    Magnitudes v;
    // The condition judges the pair as a whole, so 3 and 0 fails although 3 alone would do.
    // rightDirection divides by u1 and relies on this.
    readPairAfterWait<float>(
        "\n\tDigite magnitud de los dos vectores:  ", [](float u1, float u2) { return u1 > 0 && u2 > 0; },
        "\n\tError. Digite magnitud de los dos vectores:  ", v.u1, v.u2);
    printLine("\n\tMagnitud del primer vector:\t", v.u1);
    printLine("\n\tMagnitud del segundo vector:\t", v.u2);
    return v;
}

void zeroAngle()
{
    printSubtitle("\n\tÁngulo cero", 11, 2);
    const Magnitudes v = readMagnitudes();
    printLine("\n\tÁngulo de operación:\t\t0°");
    // Vectors with the same direction simply add, so 3 and 4 give 7 and no trigonometry is needed.
    printLine("\n\tMagnitud vector resultante:\t", v.u1 + v.u2);
    printLine("\n\tÁngulo del vector resultante:\t0°");
}

// The acute and obtuse cases: the angle first, within its open range.
void generalAngle(const char* subtitle, int hyphens, bool (*inRange)(float))
{
    printSubtitle(subtitle, hyphens, 2);
    const float an = readAngle(inRange);
    const Magnitudes v = readMagnitudes();
    printLine("\n\tÁngulo de operación:\t\t", an, "°");
    printLine("\n\tMagnitud vector resultante:\t", generalMagnitude(v.u1, v.u2, an));
    printLine("\n\tÁngulo del vector resultante:\t", generalDirection(v.u1, v.u2, an), "°");
}

void rightAngle()
{
    printSubtitle("\n\tÁngulo recto", 12, 2);
    const Magnitudes v = readMagnitudes();
    printLine("\n\tÁngulo de operación:\t\t90°");
    printLine("\n\tMagnitud vector resultante:\t", rightMagnitude(v.u1, v.u2));
    printLine("\n\tÁngulo del vector resultante:\t", rightDirection(v.u1, v.u2), "°");
}

void straightAngle()
{
    printSubtitle("\n\tÁngulo llano", 12, 2);
    const Magnitudes v = readMagnitudes();
    printLine("\n\tÁngulo de operación:\t\t180°");
    printLine("\n\tMagnitud vector resultante:\t", straightMagnitude(v.u1, v.u2));
    // Opposed vectors leave a resultant along the longer one: 3 and 5 give magnitude 2 at 180°, 5
    // and 3 give 2 at 0°. Equal magnitudes cancel to 0 and take the 0° text.
    printLine(v.u2 > v.u1 ? "\n\tÁngulo vector resultante:\t180°" : "\n\tÁngulo vector resultante:\t0°");
}

// One pass of the menu; false for the exit option.
bool runOption()
{
    std::cout << std::endl << "\n\n\tPrograma que suma dos vectores!";
    printRule(31);
    std::cout << "\n" << std::endl;
    const int op = readMenuOption(menu, "\n\n\tDigite el número de la opción a procesar:  ");
    // The exit has to be caught before runChosen, whose list holds five entries and has none for
    // 6.
    if (op == 6) {
        return false;
    }
    // Entries stand in menu order. The two ranges leave out 0, 90 and 180 themselves, because
    // those angles have options of their own.
    runChosen(op,
              {zeroAngle, [] { generalAngle("\n\tÁngulo agudo", 12, [](float an) { return an > 0 && an < 90; }); },
               rightAngle, [] { generalAngle("\n\tÁngulo obtuso", 13, [](float an) { return an > 90 && an < 180; }); },
               straightAngle});
    std::cout << std::endl << std::endl;
    return true;
}

} // namespace

double generalMagnitude(float u1, float u2, float an)
{
    // The law of cosines in its form for adding vectors. S and T are rounded to float before being
    // widened, so doing the whole sum in double could change the last digits. For 3, 4 and 60°, S
    // is 25, T is 24 and the root of 25 + 12 is about 6.08.
    const float S = u1 * u1 + u2 * u2;
    const float T = 2 * u1 * u2;
    return std::sqrt(static_cast<double>(S) + static_cast<double>(T) * std::cos(radians(an)));
}

// The two-argument arc tangent with the program's 3.1416 as half a turn, so
// that a resultant with a negative x component (an obtuse angle with a long
// second vector) keeps its quadrant and lies exactly 180 degrees from the
// one-argument value; a positive x component gives atan(y / x) itself.
double arcTangent(double y, double x)
{
    // The quotient alone can't tell opposite quadrants apart: y = 1 and x = -1 give -45°, and the
    // half turn added below makes it 135°. With x at zero and y above it, the floating-point
    // division gives infinity and atan returns a quarter turn.
    const double angulo = std::atan(y / x);
    if (x < 0) {
        return y < 0 ? angulo - pi : angulo + pi;
    }
    return angulo;
}

double generalDirection(float u1, float u2, float an)
{
    const double rad = radians(an);
    // The first vector adds only to x, as cos(0.0) is 1; the second adds to both components. For
    // 1, 2 and 150°, y is 1 and x is about -0.73, so the result is about 126.2° and not -53.8°.
    return arcTangent(u2 * std::sin(rad), u1 * std::cos(0.0) + u2 * std::cos(rad)) * 180 / pi;
}

float rightMagnitude(float u1, float u2)
{
    // The float argument picks the float overload of sqrt, so no step widens to double.
    return std::sqrt(u1 * u1 + u2 * u2);
}

double rightDirection(float u1, float u2)
{
    // Evaluated from left to right, with a sine of practically 1 and a cosine of 1, so the
    // argument is in effect u2 / u1: 3 and 4 give about 53.13°. Both magnitudes are positive,
    // which keeps the angle in the first quadrant without arcTangent.
    return std::atan(u2 * std::sin(90 * pi / 180) / u1 * std::cos(0.0)) * 180 / pi;
}

float straightMagnitude(float u1, float u2)
{
    // The overload of abs for float from cmath keeps the fraction: 2.5 and 4 give 1.5.
    return std::abs(u1 - u2);
}

int runVectorAdd()
{
    return runCycle("\n\tDesea realizar otra operación: S o  N:  ", menuCycle(200), runOption);
}
