/*
 * Runs a structure program as a cycle of reading and reporting. Each shape passes runCycle a
 * lambda that prints headings, calls the read callback, pauses, clears the screen and calls the
 * report callback. The callbacks take no arguments, so records pass between them through storage
 * that the calling program owns.
 */
#include "structure_frame.hpp"

#include "cycle.hpp"

#include <iomanip>

namespace structure_frame {

namespace {

constexpr const char* capture = "\n\n\tProceso de captura de datos...";
constexpr unsigned captureWait = 500;

} // namespace

void recordHeading(const char* heading, int i)
{
    std::cout << heading << i + 1;
}

void fixedDecimals(int decimals)
{
    std::cout << std::fixed << std::setprecision(decimals);
}

void endRow()
{
    waitMs(500);
}

int runShapeA(const ShapeA& shape)
{
    // The lambda holds the shape by reference, so the shape has to stay alive until runCycle
    // returns.
    return runCycle("\n\tDesea procesar una nueva estructura: S/N:\t", Cycle{}, [&shape] {
        std::cout << shape.heading << std::endl;
        if (shape.beforeCapture != nullptr) {
            shape.beforeCapture();
        }
        std::cout << capture;
        shape.read();
        waitMs(captureWait);
        clearScreen();
        std::cout << std::endl << std::endl;
        std::cout << shape.heading << std::endl << std::endl;
        shape.report();
        if (shape.lineEndsAfterReport) {
            std::cout << std::endl << std::endl;
        }
    });
}

int runShapeB(const ShapeB& shape)
{
    return runCycle("\n\n\n\tDesea procesar una nueva estructura: S/N:\t", Cycle{}, [&shape] {
        std::cout << shape.opening << capture;
        shape.read();
        waitMs(captureWait);
        clearScreen();
        std::cout << shape.second << std::endl;
        shape.report();
    });
}

} // namespace structure_frame
