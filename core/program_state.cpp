/*
 * Holds the one program-wide record, built on the first call, and resets it by assigning a freshly
 * default-built record in its place.
 */
#include "program_state.h"

Module1& module1()
{
    static Module1 record;
    return record;
}

void resetModule1()
{
    module1() = Module1{};
}
