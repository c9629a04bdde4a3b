#pragma once

#include "lessontool/csv.h"

#include <QByteArray>

namespace lessontool {

// Which translations of an entry make the question and its correct answer.
struct KvtmlColumns {
    int question = 0;
    int answer = 1;
};

// A KVTML 2 word list (KDE's vocabulary programs) as rows of a question's fields: one entry a
// row, its question translation, its answer translation, then the answer's multiple-choice
// alternatives as wrong answers, blank where it has none. The list's title becomes the title
// setting. Reading stops at the first entry past 99 (the lesson refuses it). A file whose elements
// nest deeper than a word list's ever do, or one with more attributes, is refused at the first
// such element.
common::Result<CsvTable, CsvError> readKvtml(const QByteArray& xml, KvtmlColumns columns);

} // namespace lessontool
