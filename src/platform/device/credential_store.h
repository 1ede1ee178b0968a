#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

// Sign-in tokens, encrypted under a key that is made for this installation. Only the user can read either file.
// A damaged store is an empty one; a change that cannot be written throws. Main thread only. Never log a value.
class CredentialStore {
 public:
  explicit CredentialStore(const std::string& folder);

  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  void Read();
  void Replace(Values values);

  std::string file_;
  std::string secretFile_;
  std::string secret_;  // empty until the first value is stored
  Values values_;
};

}  // namespace scrapline
