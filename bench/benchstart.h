#pragma once
// How a benchmark's main starts: the application, the locale and hooks the
// tests pin, and a folder of its own (with the built Langues unless told
// otherwise) as the current folder, in that order.
//
//     int main(int argc, char* argv[])
//     {
//         BenchStart start(argc, argv);
//         ...
//     }

#include "tests/support/testsupport.h"

#include <QApplication>

class BenchStart {
public:
    BenchStart(int& argc, char** argv, bool withLangues = true)
        : app(argc, argv)
        , folder((pinTestLocale(), installTestHooks(), withLangues))
    {
    }

    QApplication app;
    TestFolder folder;
};
