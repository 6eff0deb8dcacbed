#include "form11.h"

Form11::Form11()
    : Window(kName, 15120, 10680)
{
}

QString Form11::load()
{
    return {};
}
