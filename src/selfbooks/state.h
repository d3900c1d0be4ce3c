#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct SelfBooksState
{
    // Names of the five self-built textbooks, "[自建]" and the learner's name; each is also the
    // course's folder name and list-file name.
    QString NewBook1 = QStringLiteral("[自建]课本1");
    QString NewBook2 = QStringLiteral("[自建]课本2");
    QString NewBook3 = QStringLiteral("[自建]课本3");
    QString NewBook4 = QStringLiteral("[自建]课本4");
    QString NewBook5 = QStringLiteral("[自建]课本5");

    // The self-built textbook and its lesson that new sentences are added to.
    QString PickBook;
    int PickIndex = 1;
    // 1 while a self-built lesson is being opened or edited: its untimed sentences are not spoken.
    int InputLoad = 0;
};
