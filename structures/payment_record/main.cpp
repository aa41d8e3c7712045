/*
 * Program entry point; the exit status is whatever runPaymentRecord returns.
 */
#include "payment_record.hpp"

int main()
{
    return runPaymentRecord();
}
