/*
 * Implements the longer methods of the fakes. The dialogs record each request, then answer from a
 * queue of scripted replies; with the queue empty, a set pick chooses at random and otherwise the
 * test fails, though the spell-check dialog just closes. Printing works through FakePage, handed
 * out by FakePrinter's dialog, which writes its calls back into the printer's list, so the printer
 * must outlive its pages. Text is measured with fixed character widths, so line breaks do not
 * depend on installed fonts.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/picture.h"
#include "platform/spellcheck.h"

namespace testing_support {

bool FakeMessages::AskYesNo(const std::string& text) {
  asked.push_back(text);
  // Runs before the answers are looked at, so the callback can still script the reply to this very
  // question.
  if (whileOpen) whileOpen();
  if (answers.empty()) {
    if (pick) return pick(2) == 1;
    ADD_FAILURE() << "unscripted question: " << text;
    return false;
  }
  bool a = answers.front();
  answers.pop_front();
  return a;
}

void FakeSpeech::Speak(const std::string& text, bool interrupt, const std::string& from) {
  calls.push_back({text, interrupt, from});
  if (interrupt) queue.clear(), queueFrom.clear();
  // Checked after the interrupt, so a blank text with interrupt set still silences what was
  // queued.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
  queue.push_back(text);
  queueFrom.push_back(from);
}

void FakeSpeech::StopFrom(const std::string& from) {
  stops.push_back(from);
  // Going backwards keeps the indexes not yet visited valid after an erase, and both lists lose
  // the same place so that they stay paired.
  for (size_t i = queue.size(); i-- > 0;)
    if (queueFrom[i] == from) {
      queue.erase(queue.begin() + long(i));
      queueFrom.erase(queueFrom.begin() + long(i));
    }
}

std::vector<std::string> FakeSpeech::Queued(const std::string& window) const {
  std::vector<std::string> out;
  for (size_t i = 0; i < queue.size(); ++i)
    if (queueFrom[i] == window) out.push_back(queue[i]);
  return out;
}

namespace {

size_t Chars(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: the two bytes C3 A9 count as
  // one character.
  return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The first n characters of s (UTF-8).
size_t CharsToBytes(const std::string& s, size_t n) {
  size_t i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stopping only at a lead byte keeps a character whole: for the bytes C3 A9 61 and n = 1 the
      // result is 2.
      if (n == 0) break;
      --n;
    }
  }
  return i;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  // Starting with one part means an empty text gives one empty part, and neighbouring separators
  // give empty parts between them, which keeps runs of blanks intact when wrapping joins the words
  // again.
  std::vector<std::string> parts(1);
  for (char c : s) {
    if (c == sep) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

class FakePage : public platform::PrintPage {
 public:
  FakePage(FakePrinter& printer, int job) : printer_(printer), job_(job) {}

  void SetTextFont(const std::string& f) override {
    // The base is set first because Rec copies the style from it, so the record shows the new
    // font; the other setters keep this order.
    PrintPage::SetTextFont(f);
    Rec("SetTextFont").text = f;
  }
  void SetTextSize(double s) override {
    PrintPage::SetTextSize(s);
    Rec("SetTextSize");
  }
  void SetForeColor(platform::Color c) override {
    PrintPage::SetForeColor(c);
    Rec("SetForeColor");
  }
  void SetBold(bool b) override {
    PrintPage::SetBold(b);
    Rec("SetBold");
  }

  std::vector<std::string> WrapLines(const std::string& text, int wrap) const override {
    return FakeWrap(text, wrap, Size());
  }
  static std::vector<std::string> FakeWrap(const std::string& text, int wrap, double size) {
    const double charWidth = size * 0.5;
    std::string t;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      t += text[i] == '\r' ? '\n' : text[i];
    }
    std::vector<std::string> lines;
    // At size 10 a character is 5 wide, so a wrap of 52 gives 10 characters a line. At least 1 is
    // kept, as the cutting loop below would never end with 0; a wrap of 0 or less leaves n at 0
    // for no wrapping.
    const size_t n = wrap > 0 ? std::max<size_t>(1, size_t(wrap / charWidth)) : 0;
    for (const std::string& para : Split(t, '\n')) {
      if (n == 0) {
        lines.push_back(para);
        continue;
      }
      std::string line;
      // Tells an empty first word, as a leading blank gives, from no word yet, since line is empty
      // in both cases.
      bool started = false;
      for (std::string word : Split(para, ' ')) {
        if (started && Chars(line) + 1 + Chars(word) <= n) {
          line += " " + word;
          continue;
        }
        if (started) lines.push_back(line);
        // With n = 4, abcdefghij gives the lines abcd and efgh, and ij stays open for the next
        // word.
        while (Chars(word) > n) {
          size_t cut = CharsToBytes(word, n);
          lines.push_back(word.substr(0, cut));
          word = word.substr(cut);
        }
        line = word;
        started = true;
      }
      lines.push_back(line);
    }
    return lines;
  }

  void DrawString(const std::string& text, int x, int y, int wrap) override {
    PrintCall& c = Rec("DrawString");
    c.text = text;
    c.x = x;
    c.y = y;
    c.wrap = wrap;
  }
  int StringHeight(const std::string& text, int wrap) const override {
    PrintCall& c = Rec("StringHeight");
    c.text = text;
    c.wrap = wrap;
    return PrintPage::StringHeight(text, wrap);
  }
  int StringWidth(const std::string& text) const override {
    Rec("StringWidth").text = text;
    return int(std::lround(double(Chars(text)) * CharWidth()));
  }
  int TextHeight() const override { return int(std::lround(Size() * 1.2)); }
  int TextAscent() const override { return int(std::lround(Size() * 0.8)); }
  int Width() const override { return printer_.width; }
  int Height() const override { return printer_.height; }
  int Copies() const override { return printer_.copies; }
  void NextPage() override {
    // Raised before recording, so the NextPage record carries the number of the page it starts.
    ++page_;
    Rec("NextPage");
  }
  // The job fails with the printer's scripted failure, if any.
  bool Finish() override {
    if (!finished_) ++printer_.finished;
    finished_ = true;
    return failure_.empty();
  }
  std::string Failure() const override { return failure_; }
  void DrawPicture(const platform::Picture& p, int x, int y) override {
    DrawPicture(p, x, y, p.Width(), p.Height(), 0, 0, p.Width(), p.Height());
  }
  void DrawPicture(const platform::Picture&, int x, int y, int w, int h, int sx, int sy, int sw, int sh) override {
    PrintCall& c = Rec("DrawPicture");
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.sx = sx;
    c.sy = sy;
    c.sw = sw;
    c.sh = sh;
  }

 private:
  double Size() const { return TextSize() > 0 ? TextSize() : FakePrinter::kSystemSize; }
  double CharWidth() const { return Size() * 0.5; }
  // The reference is good only until the next record, which may move the vector's contents. The
  // size is stored as set, 0 included, hence the replacement by the system size in Lines.
  PrintCall& Rec(const char* kind) const {
    PrintCall c;
    c.kind = kind;
    c.font = TextFont();
    c.size = TextSize();
    c.bold = Bold();
    c.color = ForeColor();
    c.job = job_;
    c.page = page_;
    printer_.calls.push_back(c);
    return printer_.calls.back();
  }

  FakePrinter& printer_;
  int job_;
  int page_ = 1;
  // Copied when the dialog opens, so a later change of the printer's failure reaches only later
  // jobs.
  std::string failure_ = printer_.failure;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<platform::PrintPage> FakePrinter::OpenPrinterDialog() {
  // Counts cancelled dialogs too and serves as the job number: after one cancel, the first page
  // opened is job 2.
  ++dialogs;
  if (cancels > 0) {
    --cancels;
    return nullptr;
  }
  return std::make_unique<FakePage>(*this, dialogs);
}

std::unique_ptr<platform::PrintPage> FakePrinter::OpenPrinterDialogFor(const platform::PrinterSetup* setup,
                                                                       platform::Window* parent) {
  setups.push_back(setup ? std::optional<platform::PrinterSetup>(*setup) : std::nullopt);
  parents.push_back(parent);
  return OpenPrinterDialog();
}

std::string FakeSaveFiles::SaveFile(const std::string& title, const std::string& suggested,
                                    const std::vector<platform::FileType>& types, int& type) {
  requests.push_back({title, suggested, types});
  if (answers.empty()) {
    if (pick && !folder.empty()) {
      if (pick(3) == 0) return "";
      type = types.empty() ? 0 : pick(int(types.size()));
      std::string ext = types.empty() ? "out" : types[size_t(type)].extensions;
      // Keeps the first extension of a list: png;jpg becomes png, and one without a semicolon
      // stays whole.
      ext = ext.substr(0, ext.find(';'));
      return folder + "/saved" + std::to_string(requests.size()) + "." + ext;
    }
    ADD_FAILURE() << "unscripted save dialog: " << title;
    return "";
  }
  Answer a = answers.front();
  answers.pop_front();
  type = a.type;
  return a.path;
}

std::vector<std::string> FakePrinter::Lines(const PrintCall& drawn) {
  return FakePage::FakeWrap(drawn.text, drawn.wrap, drawn.size > 0 ? drawn.size : kSystemSize);
}

std::vector<PrintCall> FakePrinter::Strings() const {
  std::vector<PrintCall> out;
  for (const PrintCall& c : calls) {
    if (c.kind == "DrawString") out.push_back(c);
  }
  return out;
}

std::string FakeSystem::ChooseFile(const std::string& title, const std::vector<platform::FileType>& types,
                                   const std::string& folder) {
  fileRequests.push_back({title, types, folder});
  if (files.empty()) {
    if (pick) {
      // One more than the files, as 0 stands for cancelling; with no files at all pick(1) can only
      // cancel.
      int i = pick(int(anyFiles.size()) + 1);
      return i == 0 ? "" : anyFiles[i - 1];
    }
    ADD_FAILURE() << "unscripted file dialog: " << title;
    return "";
  }
  std::string f = files.front();
  files.pop_front();
  return f;
}

bool FakeSystem::SelectColor(platform::Color& color, const std::string& prompt) {
  colorRequests.push_back({prompt, color});
  if (colors.empty()) {
    if (pick) {
      if (pick(3) == 0) return false;
      color = platform::Color(uint32_t(pick(0x1000000)));
      return true;
    }
    ADD_FAILURE() << "unscripted colour picker: " << prompt;
    return false;
  }
  std::optional<platform::Color> c = colors.front();
  colors.pop_front();
  // A scripted cancel leaves the caller's colour untouched.
  if (!c) return false;
  color = *c;
  return true;
}

void FakeSystem::SpellCheckDialog(platform::SpellCheckSession& session) {
  ++spellDialogs;
  while (!session.Done()) {
    spellWords.push_back(session.Word());
    SpellStep step;
    if (!spellSteps.empty()) {
      step = spellSteps.front();
      spellSteps.pop_front();
    } else if (pick) {
      static const char* const kButtons[] = {"Change", "Ignore", "Learn", "Cancel"};
      step.button = kButtons[pick(4)];
      std::vector<std::string> s = session.Suggestions();
      step.replacement = s.empty() ? "" : s[pick(int(s.size()))];
    } else {
      break;
    }
    if (step.button == "Change") session.Change(step.replacement);
    else if (step.button == "Ignore") session.Ignore();
    else if (step.button == "Learn") session.Learn();
    else if (step.button == "Cancel") break;
    else ADD_FAILURE() << "no spell-check button " << step.button;
  }
  // Reached also when no words are left or the script has run out, so every path ends the session
  // the same way.
  session.Cancel();
}

}  // namespace testing_support
