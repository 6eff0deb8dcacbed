#include "form4.h"

Form4::Form4()
    : Window(kName, 15120, 10680)
{
}

QString Form4::load()
{
    return {};
}
