/*
 * Opens the review windows modeless over the main window, which therefore stays usable while they
 * are open.
 */
#include "review/review.h"

#include "app/app.h"
#include "app/form1.h"
#include "review/course_review.h"
#include "review/lesson_statistics.h"

void Review::connect()
{
}

void Review::ShowLessonStatistics()
{
    app().Form29().Show(platform::vbModeless, &w);
}

void Review::ShowCourseReview()
{
    app().Form24().Show(platform::vbModeless, &w);
}
