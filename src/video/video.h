#pragma once

class Form1;

// The video window and the subtitle bar.
class Video
{
public:
    explicit Video(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows or hides the video window for a notebook entry's source.
    void SetNoteVideo();
    // The small video panel above the course tree for a notebook entry's source.
    void SetNoteTreeView();
    // The small video panel above the course tree for the open course.
    void SetBookTreeView();
    // Sizes the video area and docks the subtitle bar.
    void SetMovieSize();
    // Lays the subtitle bar out for the current sentence.
    void xdp();
    // Continuous video play from the current sentence.
    void VideoReadCommand_Click();
    // Pauses the video-mode playback.
    void VideoPauseCommand_Click();
    // The continuous-play tick: the current sentence follows the player, the lesson end stops it
    // or opens the next lesson.
    void VideoTimer_Timer();
    // The toolbar's single-sentence buttons: first, previous, next, and the current one once.
    void VideoBegainCommand_Click();
    void VideoBackCommand_Click();
    void VideoNextCommand_Click();
    void VideoPlayCommand_Click();
    // A right press on the play-once button offers the speeds.
    void VideoPlayCommand_MouseDown(int Button);
    void VideoNextCommand_MouseMove();
    // A timeline cell (1-based sentence number) plays on from its sentence; hovering shows its text.
    void Label3_Click(int Index);
    void Label3_MouseMove(int Index);
    // The backup engine's video surfaces: a click plays or pauses; its floating panel drags.
    void Picture9_Click();
    void Picture13_MouseDown(double X, double Y);
    void Picture13_MouseMove(int Button, double X, double Y);
    void VideoModePicture_MouseMove();
    // A press on subtitle word Form15.VideoIndex: reads, looks up or picks it by VideoButton.
    void VideoWord();
    // Builds the sentence timeline under the video.
    void SetPos();

    // Places the video window for the current mode, or hides it in the mini strip.
    void SetVideoWindow();
    // The deferred placing of the video window after a lesson load; it runs once.
    void PlaceVideoJob();
    // The deferred full-screen layout after a lesson load in video mode; it runs once.
    void FullScreenBarJob();
    // In the video mode at full screen: leaves full screen; false when there was nothing to leave.
    bool LeaveFullScreen();
    // Esc at full screen: leaves it and plays on, as the exit button does; false when there was
    // nothing to leave.
    bool LeaveFullScreenByKey();
    // Before the next lesson opens: full screen is left and the video window stands over the
    // video area's top again.
    void LeaveFullScreenForLesson();
    // The close button of the backup engine's panel Picture13.
    void CloseEnginePanel();
    // Shows the subtitle bar above the video, owned by the video window.
    void ShowSubtitleBar();
    // The video-size preset: the left pane's video panel and the Lefts of the mode panels.
    void VideoSizeZoom();
    // Shows the media player, or only in the video mode while the video is switched off.
    void CloseVideo();
    // Closes the dictation results and shows the video window of a video course again.
    void imk();
    // The video window's menu: 0 a larger preset, 1 a smaller one, 3 closes or reopens the video.
    void VideoSize_Click(int Index);
    // The deferred show or hide of the video window after a resize; it runs once.
    void Timer8_Timer();
    // Start-up's last placing of the lesson player in the video window by course, its automatic
    // start off; sdx keeps that place in VideoLeft, VideoTop, VideoHeight and VideoWidth first.
    void tly();
    void sdx();

private:
    bool DefaultEngine() const;
    bool NotebookOpen() const;
    // Whether the notebook entry on show comes from a video lesson.
    bool NoteIsVideo() const;
    void ShowVideoWindow();
    void SetTreeView(bool videoCourse, bool forNote);
    void PlaceModePanels(double left);

    Form1& w;
};
