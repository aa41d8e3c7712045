/*
 * Process entry point; the exit status is whatever runCurrencyConvert returns.
 */
#include "currency_convert.hpp"

int main()
{
    return runCurrencyConvert();
}
