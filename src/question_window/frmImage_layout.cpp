// The picture and video window's record and control rows, in creation order.
// Every control lies on the white canvas Canvas3, which covers the window.

#include "app/pictures.h"
#include "question_window/frmImage.h"

namespace ui {

using platform::ControlRow;
using platform::Kind;
using platform::RGB;
using platform::WindowRecord;

// The record is built on the first call by the lambda and kept in a static, so each later call
// returns the same object and a change made here shows in every opening of the window.
const WindowRecord& frmImage::Record() const {
  static const WindowRecord r = [] {
    WindowRecord w;
    w.placement = 2;
    w.width = 1084;
    w.height = 694;
    w.frame = 0;
    w.hasBackColor = false;
    // Only the starting title: ReadQuestionShown sets it again when the window opens, adding " - "
    // and the question's name when there is one. The same text stands in kTitle in frmImage.cpp,
    // so change both together.
    w.title = "Add Images And Videos To Questions";
    w.visible = true;
    w.closeButton = true;
    w.resizeable = false;
    w.maximizeButton = false;
    w.minimizeButton = true;
    return w;
  }();
  return r;
}

namespace {

// A name field: one line, editable, black on white, with a border.
std::vector<platform::Prop> NameField(int tab) {
  // The field starts empty and ReadQuestionShown fills it. Text typed into it is not stored: the
  // load handlers store the name of the chosen file, the delete handlers an empty one.
  return {{"TabIndex", tab}, {"Text", ""}, {"ReadOnly", false}, {"Border", true},
          {"TextColor", RGB(0, 0, 0)}, {"BackColor", RGB(255, 255, 255)}};
}

}  // namespace

// Tab order: txtImage, Load Image, Delete Image, Load Video, txtVideo, the
// player, Delete Video, Help, OK.
const std::vector<ControlRow>& frmImage::Rows() const {
  // Canvas3 comes first because the other rows name it as their parent. Each control name must
  // match the string its accessor in frmImage.h passes to Get, and each action name one bound in
  // RegisterHandlers. The picture column starts at x 25 and the video column at 509; in both,
  // Delete stands 12 after Load: 25 + 103 + 12 = 140 and 509 + 103 + 12 = 624.
  static const std::vector<ControlRow> rows = {
      {Kind::Canvas, "Canvas3", "", 2, 0, 1082, 698, {{"TabIndex", 0}, {"Backdrop", &app::White}}, {}},
      {Kind::TextField, "txtImage", "Canvas3", 25, 46, 226, 20, NameField(0), {}},
      {Kind::PushButton, "cmdLoad", "Canvas3", 25, 640, 103, 20, {{"TabIndex", 1}, {"Caption", "Load Image"}},
       {{"Action", "cmdLoad_Action"}}},
      {Kind::Canvas, "Canvas1", "Canvas3", 25, 78, 409, 317, {{"TabIndex", 9}}, {}},
      {Kind::PushButton, "cmdDelete", "Canvas3", 140, 640, 103, 20, {{"TabIndex", 2}, {"Caption", "Delete Image"}},
       {{"Action", "cmdDelete_Action"}}},
      {Kind::Label, "StaticText1", "Canvas3", 27, 24, 224, 17,
       {{"TabIndex", 10}, {"Text", "Image File Name"}, {"TextColor", RGB(0, 0, 0)}}, {}},
      {Kind::PushButton, "cmdLoadVideo", "Canvas3", 509, 640, 103, 20, {{"TabIndex", 3}, {"Caption", "Load Video"}},
       {{"Action", "cmdLoadVideo_Action"}}},
      {Kind::TextField, "txtVideo", "Canvas3", 509, 46, 226, 21, NameField(4), {}},
      {Kind::Label, "StaticText2", "Canvas3", 509, 23, 244, 18,
       {{"TabIndex", 11}, {"Text", "Video File Name"}, {"TextColor", RGB(0, 0, 0)}}, {}},
      {Kind::MoviePlayer, "mov1", "Canvas3", 509, 78, 402, 317,
       {{"TabIndex", 5},
        {"AutoResize", true},
        {"Border", false},
        {"Speaker", true},
        {"HasStep", true},
        {"Controller", 2},
        {"AutoPlay", false},
        {"Looping", false}},
       {}},
      {Kind::PushButton, "cmdDeleteVideo", "Canvas3", 624, 640, 103, 20,
       {{"TabIndex", 6}, {"Caption", "Delete Video"}}, {{"Action", "cmdDeleteVideo_Action"}}},
      {Kind::PushButton, "cmdRead", "Canvas3", 810, 640, 69, 20, {{"TabIndex", 7}, {"Caption", "Help"}},
       {{"Action", "cmdRead_Action"}}},
      {Kind::PushButton, "cmdExit", "Canvas3", 905, 640, 58, 20, {{"TabIndex", 8}, {"Caption", "OK"}},
       {{"Action", "cmdExit_Action"}}},
  };
  return rows;
}

}  // namespace ui
