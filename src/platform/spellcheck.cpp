#include "spellcheck.h"

#include <hunspell/hunspell.hxx>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>
#include <memory>

#include "control.h"
#include "dialogs.h"
#include "spell_words.h"

namespace platform {

namespace {

struct State {
  std::unique_ptr<Hunspell> dict;
  // The word list to load at its first use: loading it takes about a tenth
  // of a second, which start-up (where it is set up) need not wait for.
  QByteArray pendingAff, pendingDic;
  bool utf8 = true;  // the dictionary's own encoding: UTF-8 or Latin-1
  int maxSuggestions = 5;
  std::vector<SpellCheckTextArea*> fields;
};
State& S() {
  static State s;
  return s;
}

std::string ToDict(const QString& w) {
  if (S().utf8) return w.toStdString();
  QStringEncoder enc(QStringEncoder::Latin1);
  QByteArray b = enc(w);
  return std::string(b.constData(), size_t(b.size()));
}
std::string FromDict(const std::string& s) {
  if (S().utf8) return s;
  return QString::fromLatin1(s.data(), qsizetype(s.size())).toStdString();
}

bool Readable(const QString& path) {
  QFileInfo fi(path);
  return fi.isFile() && fi.isReadable();
}

}  // namespace

// ------------------------------------------------------------------ dictionary

namespace SpellChecker {

namespace {

// Hunspell sizes its tables by the counts the files give (the word list's
// first line, the affix file's tables: "REP 90", "SFX S Y 4") before it reads
// the entries, so a damaged count asks for memory by the terabyte. A count
// must fit the file: no more entries than the file has lines.
bool CountsFit(const QString& path, bool wordList) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = file.readAll().split('\n');
  auto fits = [&lines](const QByteArray& count) {
    for (char c : count)
      if (c < '0' || c > '9') return true;  // not a count: Hunspell's to judge
    return count.size() <= 9 && count.toLongLong() <= lines.size();
  };
  if (wordList) return lines.isEmpty() || fits(lines.front().trimmed());
  static const char* const kTables[] = {"REP", "MAP", "PHONE", "BREAK", "ICONV", "OCONV",
                                        "AF",  "AM",  "COMPOUNDRULE", "CHECKCOMPOUNDPATTERN"};
  for (const QByteArray& line : lines) {
    const QList<QByteArray> f = line.simplified().split(' ');
    const bool table =
        f.size() == 2 && std::any_of(std::begin(kTables), std::end(kTables), [&f](const char* t) { return f[0] == t; });
    if (table && !fits(f[1])) return false;
    if (f.size() == 4 && (f[0] == "PFX" || f[0] == "SFX") && (f[2] == "Y" || f[2] == "N") && !fits(f[3])) return false;
  }
  return true;
}

// The dictionary, loaded on first use. A word list that Hunspell cannot load
// (a damaged count, or anything that makes it throw) counts as none: no word
// is marked, and the program goes on.
Hunspell* Dict() {
  State& s = S();
  if (s.pendingDic.isEmpty()) return s.dict.get();
  const QByteArray aff = s.pendingAff, dic = s.pendingDic;
  s.pendingAff.clear();
  s.pendingDic.clear();
  if (!CountsFit(QFile::decodeName(aff), false) || !CountsFit(QFile::decodeName(dic), true)) return nullptr;
  try {
    s.dict = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    std::string enc = s.dict->get_dict_encoding();
    s.utf8 = enc == "UTF-8" || enc == "utf-8";
    // A file that holds no word list at all counts as none.
    if (!s.dict->spell(std::string("the")) && !s.dict->spell(std::string("a"))) s.dict.reset();
  } catch (...) {
    s.dict.reset();
  }
  return s.dict.get();
}

// A dictionary that throws while it is used is dropped like one that could
// not be loaded: every word counts as right from then on.
template <class F, class R>
R Using(F&& use, R fallback) {
  try {
    return use();
  } catch (...) {
    S().dict.reset();
    return fallback;
  }
}
}  // namespace

void Initialize(const std::string& wordListFile) {
  State& s = S();
  s.dict.reset();
  s.pendingAff.clear();
  s.pendingDic.clear();
  QString dic = QString::fromStdString(wordListFile);
  QFileInfo fi(dic);
  QString aff = fi.path() + "/" + fi.completeBaseName() + ".aff";
  // Hunspell complains on the console about missing files; look first.
  if (dic.isEmpty() || !Readable(dic) || !Readable(aff)) return;
  s.pendingAff = QFile::encodeName(aff);
  s.pendingDic = QFile::encodeName(dic);
}

bool Loaded() { return Dict() != nullptr; }
void SetMaxSuggestions(int n) { S().maxSuggestions = std::max(0, n); }
int MaxSuggestions() { return S().maxSuggestions; }

bool Check(const std::string& word) {
  State& s = S();
  if (!Dict()) return true;
  QString w = QString::fromStdString(word);
  WordSpan span;
  if (!TrimSpellWord(w, 0, int(w.size()), span)) return true;
  const std::string checked = ToDict(w.mid(span.start, span.length));
  return Using([&] { return s.dict->spell(checked); }, true);
}

std::vector<std::string> Suggest(const std::string& word) {
  State& s = S();
  std::vector<std::string> out;
  if (!Dict() || word.empty()) return out;
  const std::string asked = ToDict(QString::fromStdString(word));
  for (const std::string& sug : Using([&] { return s.dict->suggest(asked); }, std::vector<std::string>{})) {
    if (int(out.size()) >= s.maxSuggestions) break;
    out.push_back(FromDict(sug));
  }
  return out;
}

void Learn(const std::string& word) {
  State& s = S();
  if (!Dict() || word.empty()) return;
  const std::string learned = ToDict(QString::fromStdString(word));
  Using([&] { return s.dict->add(learned); }, 0);
  RecheckSpellMarks();
}

void AddField(SpellCheckTextArea& area) { S().fields.push_back(&area); }
std::vector<SpellCheckTextArea*> Fields() { return S().fields; }
void ClearFields() { S().fields.clear(); }
void RemoveField(const SpellCheckTextArea* area) {
  auto& f = S().fields;
  f.erase(std::remove(f.begin(), f.end(), area), f.end());
}

void MarkFields() {
  // The list may hold an area more than once; marking it again changes nothing.
  for (SpellCheckTextArea* area : Fields()) area->CheckSpelling();
}

}  // namespace SpellChecker

// ------------------------------------------------------------------ session

SpellCheckSession::SpellCheckSession(std::vector<TextField*> fields) : fields_(std::move(fields)) { Advance(); }

void SpellCheckSession::Advance() {
  while (field_ < fields_.size()) {
    TextField* f = fields_[field_];
    if (f) {
      QString text = QString::fromStdString(f->Text());
      for (const WordSpan& w : SpellWords(text, from_)) {
        std::string word = text.mid(w.start, w.length).toStdString();
        if (SpellChecker::Check(word)) continue;
        start_ = w.start;
        length_ = w.length;
        word_ = word;
        // Select it, so that the user sees the word in its place.
        f->SetSelStart(start_);
        f->SetSelLength(length_);
        return;
      }
    }
    ++field_;
    from_ = 0;
  }
  done_ = true;
  word_.clear();
}

std::vector<std::string> SpellCheckSession::Suggestions() const {
  return done_ ? std::vector<std::string>{} : SpellChecker::Suggest(word_);
}

void SpellCheckSession::Change(const std::string& replacement) {
  if (done_) return;
  TextField* f = fields_[field_];
  f->SetSelStart(start_);
  f->SetSelLength(length_);
  f->SetSelText(replacement);
  from_ = start_ + int(QString::fromStdString(replacement).size());
  Advance();
}

void SpellCheckSession::Ignore() {
  if (done_) return;
  from_ = start_ + length_;
  Advance();
}

void SpellCheckSession::Learn() {
  if (done_) return;
  SpellChecker::Learn(word_);
  from_ = start_ + length_;
  Advance();
}

void RunSpellCheckDialog(const std::vector<TextField*>& fields) {
  SpellCheckSession session(fields);
  System().SpellCheckDialog(session);
}

}  // namespace platform
