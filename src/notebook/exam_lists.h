#pragma once

#include <QStringList>

// The seven exam-level word lists 初中, 高中 (with the five-star frequency list), 四级, 六级, 雅思,
// 托福 and GRE that the word-data window holds, each word between "$" marks; the window is loaded,
// and its files read, on the first call.
QStringList ExamLevelLists();
