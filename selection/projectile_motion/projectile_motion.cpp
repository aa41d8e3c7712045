/*
 * Computes distance, range, height or flight time for one launch, chosen from a menu. The speed
 * and angle are read before the cycle starts, and every pass reuses them. A table pairs each
 * option's label with its formula, so one line of runOption serves all four results.
 */
#include "projectile_motion.hpp"

#include "selection_frame.hpp"

#include <cmath>

using namespace selection_frame;

namespace {

constexpr const char* menu = "\n\t|----------------------------------------|"
                             "\n\t|  ** Análisis movimiento parabólico **  |"
                             "\n\t|----------------------------------------|"
                             "\n\t|  1. Alcance horizontal a los 0.1 s     |"
                             "\n\t|  2. Alcance máximo horizontal          |"
                             "\n\t|  3. Altura máxima                      |"
                             "\n\t|  4. Tiempo de vuelo                    |"
                             "\n\t|  5. Salida                             |"
                             "\n\t|----------------------------------------|";

void printTitle()
{
    std::cout << "\n\n\tPrograma que analiza el movimiento parabólico!";
    printRule(46);
    std::cout << "\n" << std::endl;
}

// Both values, read again together while the speed is not above 0 or the
// angle not between 0 and 90.
Lanzamiento readLaunch()
{
    Lanzamiento l;
    readPairAfterWait<float>(
        "\n\tDigite velocidad m/s y ángulo de salida del proyectil:  ",
        [](float v, float a) { return v > 0 && a > 0 && a < 90; },
        "\n\tError. Digite velocidad m/s y ángulo de salida del proyectil:  ", l.v, l.a);
    return l;
}

void printLaunch(const Lanzamiento& l)
{
    std::cout << "\n\n\tDatos iniciales del proyectil";
    printRule(29);
    std::cout << "\n";
    printLine("\n\tVelocidad de salida del proyectil m/s:\t", l.v);
    printLine("\n\tÁngulo de salida del proyectil:\t\t", l.a);
}

// Options 1 to 4: the result's label and its value.
struct Resultado {
    const char* label;
    double (*value)(const Lanzamiento&);
};

// Entry op - 1 belongs to option op, so the order must match the menu text.
constexpr Resultado resultados[] = {
    {"\n\tAlcance horizontal en m a los 0.1 s:\t", horizontalDistance},
    {"\n\tAlcance máximo horizontal en m:\t\t", maximumRange},
    {"\n\tAltura máxima en m:\t\t\t", maximumHeight},
    {"\n\tTiempo de vuelo del proyectil en s:\t", flightTime},
};

// One pass of the menu; false for the exit option.
bool runOption(const Lanzamiento& l)
{
    std::cout << std::endl;
    printTitle();
    const int op = readMenuOption(menu, "\n\tDigite el número de la opción a procesar:  ");
    if (op == 5) {
        return false;
    }
    printLaunch(l);
    // The check protects the table index; 0, which text counts as, and numbers above 5 go to the
    // message instead.
    if (op >= 1 && op <= 4) {
        const Resultado& r = resultados[op - 1];
        std::cout << std::endl << std::endl;
        printLine(r.label, r.value(l));
    } else {
        std::cout << "\n\tOpción no válida";
    }
    std::cout << std::endl << std::endl;
    return true;
}

} // namespace

double horizontalDistance(const Lanzamiento& l)
{
    // Horizontal speed times 0.1 s: 20 m/s at 60 degrees gives 20 * 0.5 * 0.1, about 1 m.
    return l.v * std::cos(radians(l.a)) * 0.1;
}

double maximumRange(const Lanzamiento& l)
{
    const float v2 = l.v * l.v;
    const float a2 = 2 * l.a;
    // The angle is doubled in degrees and converted here; 20 m/s at 45 degrees gives 400 / 9.8,
    // about 40.8 m.
    return v2 * std::sin(a2 * pi / 180) / 9.8;
}

double maximumHeight(const Lanzamiento& l)
{
    const float v2 = l.v * l.v;
    const double seno = std::sin(radians(l.a));
    // 19.6 is twice the 9.8 used for gravity: 20 m/s at 30 degrees gives 400 * 0.25 / 19.6, about
    // 5.1 m.
    return v2 * (seno * seno) / 19.6;
}

double flightTime(const Lanzamiento& l)
{
    const float doble = 2 * l.v;
    // Time up plus time down: 20 m/s at 30 degrees gives 40 * 0.5 / 9.8, about 2.04 s.
    return doble * std::sin(radians(l.a)) / 9.8;
}

// The launch values are read once, before the first clearing of the window.
int runProjectileMotion()
{
    // The locale and colours are set here because the title and the launch prompt appear before
    // runCycle is entered.
    selectLocale();
    setColours();
    printTitle();
    const Lanzamiento l = readLaunch();
    // The lambda holds a reference to l, which stays alive because runCycle returns before this
    // function does.
    return runCycle("\n\tDesea realizar otro cálculo: S o  N:  ", menuCycle(500), [&l] { return runOption(l); });
}
