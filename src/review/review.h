#pragma once

class Form1;

// Lesson statistics and the review schedule.
class Review
{
public:
    explicit Review(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Show the lesson statistics window "课文统计" and the course review window, over the main
    // window.
    void ShowLessonStatistics();
    void ShowCourseReview();
private:
    Form1& w;
};
