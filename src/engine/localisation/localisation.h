#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/current.h"
#include "engine/tasks/signal.h"

namespace scrapline {

// The texts of <folder>/<language code>/*.json by term. A language is read when it is first needed; a damaged file is
// logged and skipped.
class Localisation : public Current<Localisation> {
 public:
  using Terms = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kFallbackLanguage = "en";

  // Reads "locale" in the asset store's folder.
  Localisation();
  explicit Localisation(std::string folder);

  const std::string& Language() const { return language_; }
  bool HasLanguage(std::string_view code);
  // A code that has no texts is refused: the answer is false and the language stays.
  bool SetLanguage(std::string_view code);

  // The text in the current language, else in English, else empty. What is lacking is logged as an error, once.
  std::string Translate(std::string_view term);
  // Whether `Translate` would find a text; logs nothing.
  bool HasTerm(std::string_view term);
  const Terms& TermsOf(std::string_view code);

  Signal<> languageChanged;

 private:
  const std::string* Find(std::string_view code, std::string_view term);

  std::string folder_;
  std::string language_{kFallbackLanguage};
  std::map<std::string, Terms, std::less<>> languages_;
  std::set<std::string> reported_;
};

inline std::string Translate(std::string_view term) { return Localisation::Get().Translate(term); }

}  // namespace scrapline
