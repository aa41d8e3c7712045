/*
 * Program entry point; the exit status is whatever runSellerRecord returns.
 */
#include "seller_record.hpp"

int main()
{
    return runSellerRecord();
}
