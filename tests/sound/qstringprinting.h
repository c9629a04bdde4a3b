#pragma once

#include <QString>

#include <ostream>

// Lets a failing comparison show texts as texts.
void PrintTo(const QString& text, std::ostream* out);
