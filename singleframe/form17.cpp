#include "form17.h"

Form17::Form17()
    : Window(kName, 15120, 10680)
{
}

QString Form17::load()
{
    return {};
}
