#pragma once
// Canvases, image wells and movie players.
#include <string>
#include <vector>

#include "control_base.h"

namespace platform {

class Canvas : public Control {
 public:
  Canvas(Window& w, std::string name, Kind k = Kind::Canvas) : Control(w, k, std::move(name)) {}
  // A backdrop given by its accessor is loaded when it is first painted or
  // asked for: a canvas that stays hidden, or whose backdrop is replaced
  // before it shows, never decodes it.
  PicturePtr Backdrop() const;
  void SetBackdrop(PicturePtr p);
  void SetBackdrop(PictureAccessor source);
  int MouseCursor() const { return cursor_; }
  void SetMouseCursor(int c);
  void ApplyProp(const Prop& p) override;
  virtual void PaintContent(Graphics& g);
  // Whether what the canvas paints hides all of a canvas of this size.
  virtual bool Covered(int width, int height) const;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Refreshing() override;
  mutable PicturePtr backdrop_;
  mutable PictureAccessor backdropSource_ = nullptr;  // not loaded yet
  int cursor_ = 0;
};

// Canvas that draws its source picture stretched to its size.
class ScalingCanvas : public Canvas {
 public:
  ScalingCanvas(Window& w, std::string name) : Canvas(w, std::move(name), Kind::ScalingCanvas) {}
  PicturePtr SourcePicture() const { return source_; }
  void SetSourcePicture(PicturePtr p);
  void PaintContent(Graphics& g) override;
  bool Covered(int width, int height) const override;
  void ApplyProp(const Prop& p) override;

 protected:
  PicturePtr source_;
};

class ImageWell : public Control {
 public:
  ImageWell(Window& w, std::string name) : Control(w, Kind::ImageWell, std::move(name)) {}
  PicturePtr Image() const { return image_; }
  void SetImage(PicturePtr p);
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  PicturePtr image_;
  friend class ImageWidget;
};

class MoviePlayer : public Control {
 public:
  MoviePlayer(Window& w, std::string name) : Control(w, Kind::MoviePlayer, std::move(name)) {}
  ~MoviePlayer() override;
  // The movie is a file path; "" for none.
  std::string Movie() const { return movie_; }
  void SetMovie(const std::string& path);
  void Play();
  void Stop();
  bool Speaker() const { return speaker_; }
  void SetSpeaker(bool s) { speaker_ = s; }
  bool HasStep() const { return hasStep_; }
  void SetHasStep(bool s) { hasStep_ = s; }
  int Controller() const { return controller_; }
  void SetController(int c);
  bool AutoPlay() const { return autoPlay_; }
  bool AutoResize() const { return autoResize_; }
  // Resizes the player to the movie's own size (when the movie gives one),
  // with room for the controller bar when it shows one.
  void SizeToMovie();
  void ApplyProp(const Prop& p) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  QWidget* surface_ = nullptr;  // where the picture plays
  QWidget* bar_ = nullptr;      // the controller bar
  std::string movie_;
  bool speaker_ = true, hasStep_ = true, autoPlay_ = false, autoResize_ = false, looping_ = false;
  int controller_ = 0;
  int playerId_ = 0;
};

}  // namespace platform
