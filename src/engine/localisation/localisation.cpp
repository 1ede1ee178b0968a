/*
 * Looks texts up by term in one folder of JSON files for each language code. Every lookup goes
 * through TermsOf, which reads a folder when its code is first asked for and answers from
 * languages_ from then on, so a file changed later is not noticed by the same object. The setter
 * and both queries rest on that cache, and an unknown code is simply a language with no terms.
 */
#include "engine/localisation/localisation.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/log.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/json_files.h"
#include "platform/device/files.h"

namespace scrapline {
namespace {

// A code may come from a file that the player can edit, and it names a folder.
bool IsLanguageCode(std::string_view code) {
  // "pt-br" passes, while "pt-BR" and "../en" do not, so a code can never lead out of the locale
  // folder.
  return !code.empty() && code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string_view::npos;
}

Localisation::Terms ReadTerms(const std::filesystem::path& folder) {
  Localisation::Terms terms;
  for (const auto& file : JsonFilesIn(folder)) {
    try {
      auto added = nlohmann::json::parse(ReadFile(file)).get<Localisation::Terms>();
      // merge moves over only the terms that are not there yet and leaves the others in `added`.
      // So the first file read wins, and what is left is exactly the list of duplicates.
      terms.merge(added);
      for (const auto& [term, text] : added) LogError("The term {} is defined again in {}", term, file.string());
    } catch (const std::exception& failure) {
      LogError("Cannot read the texts in {}: {}", file.string(), failure.what());
    }
  }
  return terms;
}

}  // namespace

Localisation::Localisation() : Localisation(AssetStore::Get().Folder() + "/locale") {}

Localisation::Localisation(std::string folder) : folder_(std::move(folder)) {}

bool Localisation::HasLanguage(std::string_view code) { return !TermsOf(code).empty(); }

bool Localisation::SetLanguage(std::string_view code) {
  if (!HasLanguage(code)) return false;
  if (code != language_) {
    language_ = code;
    // Emitted after the change, so that a listener that translates again gets the new language.
    languageChanged.Emit();
  }
  return true;
}

std::string Localisation::Translate(std::string_view term) {
  if (const std::string* text = Find(language_, term)) return *text;
  // The language is part of the key, so a term lacking in two languages is logged once for each.
  const auto [lack, isNew] = reported_.insert(fmt::format("{} ({})", term, language_));
  if (isNew) LogError("Missing term: {}", *lack);
  const std::string* fallback = Find(kFallbackLanguage, term);
  return fallback ? *fallback : std::string();
}

bool Localisation::HasTerm(std::string_view term) { return Find(language_, term) || Find(kFallbackLanguage, term); }

const Localisation::Terms& Localisation::TermsOf(std::string_view code) {
  if (const auto held = languages_.find(code); held != languages_.end()) return held->second;
  Terms terms = IsLanguageCode(code) ? ReadTerms(std::filesystem::path(folder_) / code) : Terms();
  // A refused code is held too, with no terms. Map nodes stay in place, so references handed out
  // earlier survive the adding of a language.
  return languages_.emplace(code, std::move(terms)).first->second;
}

const std::string* Localisation::Find(std::string_view code, std::string_view term) {
  const Terms& terms = TermsOf(code);
  const auto found = terms.find(term);
  return found == terms.end() ? nullptr : &found->second;
}

}  // namespace scrapline
