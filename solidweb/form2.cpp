#include "form2.h"

Form2::Form2()
    : Window(kName, 15120, 10680)
{
}

QString Form2::load()
{
    return {};
}
