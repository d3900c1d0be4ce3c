#pragma once

#include <QString>

namespace bench {

// The shape of a generated lesson. The defaults give the big lesson the benchmarks share: 300
// sentences of ten words, each word token followed by a blank or the closing full stop, so twenty
// tokens a sentence and 6,000 in the lesson, with a short Chinese line and timings; every record
// complete (16 fields). The options add what a benchmark needs on top.
struct LessonShape
{
    int sentences = 300;
    int wordsPerSentence = 10;
    // Every n-th word of the lesson carries the new-word mark "◆"; 0: none.
    int newWordEvery = 0;
    // Every n-th sentence is a key sentence (its record ends "#@#"); 0: none.
    int keyEvery = 0;
    // Sentence n's Chinese line: chineseChars characters, times 1 + n % chineseSpread, so that a
    // spread above 1 makes some lines long enough to wrap.
    int chineseChars = 12;
    int chineseSpread = 1;
    // The learner's fields filled as after some study: note, dictation score, speaker, ordering
    // accuracy, study count, studied mark and listen-translate result.
    bool studied = false;
};

// Sentence n's record (n from 1).
QString SentenceRecord(int n, const LessonShape& shape = {});
// The lesson text: "*", then every record followed by "*".
QString LessonText(const LessonShape& shape = {});

}  // namespace bench
