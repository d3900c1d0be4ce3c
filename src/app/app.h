#pragma once

#include "app/form_slot.h"
#include "platform/qt_texts.h"

// The windows are named only: a file that uses one includes its header, so a change to a window's
// header rebuilds the files that use that window.
class AudioRecorder;
class DownLoadForm;
class Form1;
class Form11;
class Form19;
class Form5;
class Form10;
class Form12;
class Form13;
class Form14;
class Form15;
class Form16;
class Form17;
class Form18;
class Form2;
class Form20;
class Form21;
class Form22;
class Form23;
class Form24;
class Form25;
class Form26;
class Form27;
class Form28;
class Form29;
class Form3;
class Form30;
class Form31;
class Form32;
class Form33;
class Form34;
class Form35;
class Form4;
class Form6;
class Form7;
class Form8;
class Form9;
class VideoForm;
class WordPictureForm;

// The program's windows, each a lazily loaded slot.
class App
{
    // Qt's own texts in Chinese, for what Qt itself shows in any window: made before the first
    // window and gone after the last.
    platform::QtChineseTexts qtTexts_;

public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    FormSlot<::Form1> Form1;
    FormSlot<::Form30> Form30;                  // course introduction
    FormSlot<::Form11> Form11;                  // help and sample text viewer
    FormSlot<::Form19> Form19;                  // phonetic chart
    FormSlot<::Form5> Form5;                    // grammar reference
    FormSlot<::Form18> Form18;                  // new-word selector
    FormSlot<::Form21> Form21;                  // new-word study progress
    FormSlot<::DownLoadForm> DownLoadForm;      // lesson voice download
    FormSlot<::VideoForm> VideoForm;            // video and word-sound players
    FormSlot<::Form2> Form2;                    // the hidden menu holder
    FormSlot<::Form4> Form4;                    // the toolbar link's menu
    FormSlot<::Form15> Form15;                  // subtitle bar
    FormSlot<::Form16> Form16;                  // Chinese speech
    FormSlot<::Form7> Form7;                    // English speech
    FormSlot<::Form17> Form17;                  // volume
    FormSlot<::Form23> Form23;                  // daily points
    FormSlot<::Form3> Form3;                    // lesson progress
    FormSlot<::Form25> Form25;                  // single-exercise scores
    FormSlot<::Form35> Form35;                  // exam scores
    FormSlot<::Form24> Form24;                  // course review
    FormSlot<::Form33> Form33;                  // review progress
    FormSlot<::Form29> Form29;                  // lesson statistics
    FormSlot<::Form22> Form22;                  // word tip of the word-list windows
    FormSlot<::Form26> Form26;                  // word-level tip
    FormSlot<::Form27> Form27;                  // study-pass holder
    FormSlot<::Form6> Form6;                    // sentence editor
    FormSlot<::Form8> Form8;                    // add sentences to a self-built textbook
    FormSlot<::Form10> Form10;                  // add sentences in a batch
    FormSlot<::Form9> Form9;                    // recording and sentence times of a self-built lesson
    FormSlot<::Form14> Form14;                  // rename a self-built lesson and textbook
    FormSlot<::Form12> Form12;                  // split a sentence
    FormSlot<::Form13> Form13;                  // join words into a phrase
    FormSlot<::Form32> Form32;                  // study-count tag
    FormSlot<::Form31> Form31;                  // wrong-word statistics
    FormSlot<::Form20> Form20;                  // key-sentence selector
    FormSlot<::Form28> Form28;                  // lesson note
    FormSlot<::Form34> Form34;                  // favourite lessons
    FormSlot<::WordPictureForm> WordPictureForm;    // word card
    FormSlot<::AudioRecorder> AudioRecorder;    // hidden recorder
};

// The running program's windows; tests make a fresh App for each test.
App& app();
