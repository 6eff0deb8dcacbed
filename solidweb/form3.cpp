#include "form3.h"

Form3::Form3()
    : Window(kName, 15120, 10680)
{
}

QString Form3::load()
{
    return {};
}
