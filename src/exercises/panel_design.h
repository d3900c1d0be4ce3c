#pragma once

class Form1;

// The designs of the exercise screens that DesignExercisePanels puts together.
void DesignFillInPanel(Form1& f);
void DesignOrderingPanel(Form1& f);
void DesignRecallPanel(Form1& f);
