#pragma once

#include <QString>

// The notebook course: its lessons are the learner's notebooks, kept in "\Book\我的笔记本\" with
// their names in "\SETTING\BookList\我的笔记本.dat". The course catalogue lists it under this name.
inline constexpr char kNotebookCourseName[] = "我的笔记本";  // UTF-8

inline const QString& NotebookCourse()
{
    static const QString name = QString::fromUtf8(kNotebookCourseName);
    return name;
}
