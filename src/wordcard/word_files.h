#pragma once

#include <future>
#include <vector>

#include "common/text_file.h"
#include "wordcard/word_library.h"

class Form1;
class Form4;

// The word data: the five frequency-star lists, the seven exam lists and the phrase library,
// kept by the word-data window (Form4), and the word library, the main window's WordData. They
// are read once per load of that window, on a thread of their own while the main window is
// painted when start-up asks for it in time.
class WordDataFiles
{
public:
    // Starts reading the files on a thread of its own; Read then takes what was read.
    void ReadAhead();
    // The thirteen lists into the window, then the library: a library that exists but could not
    // be read whole is marked, so that no save writes over it.
    void Read(Form1& w, Form4& lists);

private:
    // The files as read, with the library's index made from its text.
    struct Files
    {
        std::vector<FileText> files;
        WordLibraryIndex libraryIndex;
    };
    bool read_ = false;
    std::future<Files> ahead_;
};
