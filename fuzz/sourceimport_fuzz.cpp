// quizlesson's import of one kind of file (the build names it in QUIZ_FUZZ_SOURCE_FORMAT) on any
// bytes, the first choosing the seed of the drawn wrong answers and whether long texts are cut:
// whatever is read becomes a header and at most 99 questions, or is refused with a reason and no
// record.
#include "lessontool/lessonimport.h"
#include "lessontool/sourcefile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lessontool;
    if (size == 0)
        return 0;
    SourceOptions options;
    options.format = SourceFormat::QUIZ_FUZZ_SOURCE_FORMAT;
    options.seed = data[0];
    const Overlong overlong = data[0] % 2 ? Overlong::Truncate : Overlong::Refuse;
    const auto source =
        readSource(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), options);
    if (!source)
        return 0;
    const ImportedLesson imported = importLesson(source->table, {}, overlong);
    if (!imported.problems.empty() && !imported.records.empty())
        std::abort();
    if (imported.records.size() > size_t(kMostQuestions) + 1)
        std::abort();
    return 0;
}
