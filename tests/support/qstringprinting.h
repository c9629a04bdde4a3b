#pragma once

#include <QString>

#include <ostream>

// Lets a failing comparison show texts as texts; every test suite is compiled with it.
void PrintTo(const QString& text, std::ostream* out);
