/*
 * Process entry point; the exit status is 0 once runStationSales's cycle ends.
 */
#include "station_sales.hpp"

int main()
{
    return runStationSales();
}
