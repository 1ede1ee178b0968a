/*
 * Offers the names in the local_accounts setting as Google, Apple and Facebook accounts. Each
 * service wraps a LocalAccounts, which lets the player choose or recalls the earlier choice,
 * issues a token for the backend folder and remembers the name. The services then reshape that one
 * answer into their own type. FolderAuth checks these tokens, so the issuer written here has to be
 * the provider's enum name.
 */
#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "platform/device/crypto.h"
#include "platform/services/built_in/built_in_services.h"
#include "platform/services/built_in/tokens.h"

namespace scrapline {
namespace {

constexpr std::size_t kAccountIdLength = 24;

struct Account {
  std::string name;
  std::string id;
  std::string token;
};

// The local accounts, as one kind of sign-in sees them. It remembers which one the player chose.
class LocalAccounts {
 public:
  using Answer = AccountAnswer<Account>;

  LocalAccounts(ServiceContext& context, LoginPlatformType kind) : context_(context), kind_(EnumName(kind)) {}

  void Choose(const std::string& nonce, const Reply<Answer>& reply) {
    const auto onChosen = [this, nonce, reply](const std::optional<std::string>& name) {
      // No name, whether nothing was chosen or there are no screens to choose on, becomes an
      // answer with neither value nor error.
      context_.AnswerLater(reply, [this, nonce, name] { return name ? SignIn(*name, nonce) : Answer{}; });
    };
    if (!context_.screens) return onChosen(std::nullopt);
    context_.screens->ChooseAccount(Names(), onChosen);
  }

  void Recall(const std::string& nonce, Reply<Answer> reply) {
    context_.AnswerLater(std::move(reply), [this, nonce] {
      const std::optional<std::string> name = Remembered();
      // The setting is read anew, so an account that was remembered but has since left the list
      // needs a new choice.
      if (name && Exists(*name)) return SignIn(*name, nonce);
      return Answer{.error = AccountError{"SignInRequired", "No account has been chosen"}};
    });
  }

  std::optional<std::string> Remembered() const { return context_.device.GetCredentials().Get(MemoryKey()); }
  bool Exists(const std::string& name) const { return std::ranges::count(Names(), name) > 0; }
  // The id depends on the name alone: it is the same for every kind of sign-in, and renaming an
  // account makes it another one.
  static std::string IdOf(const std::string& name) { return Sha256Hex(name).substr(0, kAccountIdLength); }

 private:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const std::string_view name : Split(context_.GetSettings().Text("local_accounts"), ',')) {
      // Blank entries are dropped: "Ann, ,Bob" gives Ann and Bob.
      if (!Trim(name).empty()) names.emplace_back(Trim(name));
    }
    return names;
  }

  Answer SignIn(const std::string& name, const std::string& nonce) {
    try {
      // The nonce goes into the token as given. FolderAuth compares it with the SHA-256 hex of the
      // raw nonce, so an Apple login has to be handed that hash and not the raw value.
      Account account{name, IdOf(name), IssueToken(context_.BackendFolder(), {kind_, IdOf(name), nonce})};
      // Comes after the token, so an account whose token could not be issued is not remembered.
      // The store is written only when the choice has changed.
      if (Remembered() != name) context_.device.GetCredentials().Set(MemoryKey(), name);
      return {.value = std::move(account)};
    } catch (const std::exception& failure) {
      return {.error = AccountError{"InternalError", failure.what()}};
    }
  }

  // One entry for each kind, so choosing an account for Google leaves the one chosen for Apple
  // alone.
  std::string MemoryKey() const { return "LocalAccount/" + kind_; }

  ServiceContext& context_;
  std::string kind_;
};

class LocalGoogleSignIn final : public GoogleSignIn {
 public:
  explicit LocalGoogleSignIn(ServiceContext& context) : accounts_(context, LoginPlatformType::Google) {}

  void SignIn(const Configuration& configuration, Reply<Answer> reply) override {
    // The nonce stays empty, as FolderAuth demands one of Apple tokens only.
    accounts_.Choose({}, AsUser(configuration, std::move(reply)));
  }

  void SignInSilently(const Configuration& configuration, Reply<Answer> reply) override {
    accounts_.Recall({}, AsUser(configuration, std::move(reply)));
  }

 private:
  static Reply<LocalAccounts::Answer> AsUser(const Configuration& configuration, Reply<Answer> reply) {
    return [configuration, reply = std::move(reply)](const LocalAccounts::Answer& answer) {
      if (!answer.value) return reply({.error = answer.error});
      const Account& account = *answer.value;
      // What the configuration did not ask for is left as empty text. Account "Ann" gets the
      // address ann@localhost.
      reply({.value = User{.displayName = account.name,
                           .email = configuration.requestEmail ? ToLower(account.name) + "@localhost" : "",
                           .idToken = configuration.requestIdToken ? account.token : ""}});
    };
  }

  LocalAccounts accounts_;
};

class LocalAppleSignIn final : public AppleSignIn {
 public:
  explicit LocalAppleSignIn(ServiceContext& context) : accounts_(context, LoginPlatformType::Apple) {}

  // Replies wait in a queue of this object's own, so none arrives unless Update is called
  // regularly.
  void Update() override { answers_.Advance(); }

  void GetCredentialState(const std::string& user, Reply<AccountAnswer<CredentialState>> reply) override {
    answers_.Post([this, user, reply = std::move(reply)] {
      const CredentialState state = StateOf(user);
      // The event is raised before the reply, so its handlers have run by the time the caller
      // learns the state.
      if (state == CredentialState::Revoked) credentialsRevoked.Raise("the account has been removed");
      reply({.value = state});
    });
  }

  void QuickLogin(const std::string& nonce, Reply<Answer> reply) override {
    accounts_.Recall(nonce, AsCredential(std::move(reply)));
  }

  void Login(Scopes /*scopes*/, const std::string& nonce, Reply<Answer> reply) override {
    accounts_.Choose(nonce, AsCredential(std::move(reply)));
  }

 private:
  CredentialState StateOf(const std::string& user) const {
    const std::optional<std::string> name = accounts_.Remembered();
    // Only the remembered account is known here. If that is Ann, Bob's id is NotFound even while
    // Bob is in the setting; Ann's is Authorized, or Revoked once her name has left it.
    if (!name || LocalAccounts::IdOf(*name) != user) return CredentialState::NotFound;
    return accounts_.Exists(*name) ? CredentialState::Authorized : CredentialState::Revoked;
  }

  Reply<LocalAccounts::Answer> AsCredential(Reply<Answer> reply) {
    return [this, reply = std::move(reply)](const LocalAccounts::Answer& given) {
      Answer answer{.error = given.error};
      if (given.value) answer.value = {given.value->id, given.value->token, Sha256Hex(given.value->token)};
      // A second wait: the account's answer comes from the context's queue, and the reply then
      // goes out with the next Update.
      answers_.Post([reply, answer] { reply(answer); });
    };
  }

  LocalAccounts accounts_;
  ActionQueue answers_;
};

class LocalSocialNetwork final : public SocialNetwork {
 public:
  explicit LocalSocialNetwork(ServiceContext& context)
      : context_(context), accounts_(context, LoginPlatformType::Facebook) {}

  void Init(std::function<void()> onComplete, std::function<void(bool)> onHideGame) override {
    // Kept at once, while IsInitialized turns true only in the queued step, just before
    // onComplete. That callback may be empty, unlike onEnd at login.
    onHideGame_ = std::move(onHideGame);
    context_.queue.Post([this, onComplete = std::move(onComplete)] {
      initialized_ = true;
      if (onComplete) onComplete();
    });
  }

  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { LogInfo("The social network has been told that the app is in use"); }

  void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, std::function<void()> onEnd) override {
    if (onHideGame_) onHideGame_(false);
    accounts_.Choose({}, [this, onEnd = std::move(onEnd)](const LocalAccounts::Answer& answer) {
      // Without a chosen account the earlier token stays. The token is set before onEnd, which can
      // therefore read it through CurrentAccessToken.
      if (answer.value) accessToken_ = {answer.value->id, answer.value->token};
      if (onHideGame_) onHideGame_(true);
      onEnd();
    });
  }

  std::optional<AccessToken> CurrentAccessToken() const override { return accessToken_; }

 private:
  ServiceContext& context_;
  LocalAccounts accounts_;
  std::function<void(bool)> onHideGame_;
  std::optional<AccessToken> accessToken_;
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<GoogleSignIn> MakeLocalGoogleSignIn(ServiceContext& context) {
  return std::make_unique<LocalGoogleSignIn>(context);
}

std::unique_ptr<AppleSignIn> MakeLocalAppleSignIn(ServiceContext& context) {
  return std::make_unique<LocalAppleSignIn>(context);
}

std::unique_ptr<SocialNetwork> MakeLocalSocialNetwork(ServiceContext& context) {
  return std::make_unique<LocalSocialNetwork>(context);
}

}  // namespace scrapline
