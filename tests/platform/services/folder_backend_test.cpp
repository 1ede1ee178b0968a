/*
 * Drives the backend that keeps its sign-in secret and documents in a folder, through the calls
 * for signing in and for reading, writing, deleting and watching documents. Answers come through
 * the context's queue, so Await() makes the call, advances the queue once and takes the answer.
 * Tokens are issued from the same folder, and the signed-in user decides which documents can be
 * reached. The tests also put links, pipes and old files into the folder themselves, as another
 * installation sharing it could.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/crypto.h"
#include "platform/services/built_in/built_in_services.h"
#include "platform/services/built_in/tokens.h"
#include "support/log_capture.h"
#include "support/test_device.h"

namespace scrapline {
namespace {

class FolderBackendTest : public testing::Test {
 protected:
  // An answer must not come inside the call, yet one Advance() has to bring it. If none has come
  // by then, value() throws and the test fails.
  template <class T, class Call>
  T Await(const Call& call) {
    std::optional<T> answer;
    call([&](const T& given) { answer = given; });
    EXPECT_FALSE(answer) << "answered inside the call";
    context.queue.Advance();
    return answer.value();
  }

  std::string Token(const char* issuer, const char* account, const std::string& nonce = {}) const {
    return IssueToken(context.BackendFolder(), {issuer, account, nonce});
  }

  std::optional<CloudUser> SignIn(const Credential& credential) {
    return Await<CloudSignIn>([&](auto reply) { backend->Auth().SignIn(credential, reply); }).user;
  }

  // An absent document still counts as readable, because its snapshot is not marked as failed.
  // That is how a user can "read" `settings/version` before anything has written it.
  bool CanRead(const DocumentPath& path) {
    return !Await<DocumentSnapshot>([&](auto reply) { backend->Documents().Read(path, reply); }).failed;
  }

  bool CanWrite(const DocumentPath& path) {
    const nlohmann::json fields{{"a", 1}};
    return Await<Outcome>([&](auto reply) { backend->Documents().Write(path, fields, reply); }) == Outcome::Succeeded;
  }

  LogCapture log;
  TestDevice device;
  ServiceContext context{*device};
  std::unique_ptr<Backend> backend = MakeFolderBackend(context);
};

TEST_F(FolderBackendTest, OnlyAGenuineCredentialSignsIn) {
  using enum LoginPlatformType;
  const TemporaryFolder elsewhere;
  // The token carries the hash of the nonce and the credential the raw text, so "raw" matches this
  // token and "other" does not.
  const std::string withNonce = Token("Apple", "ann", Sha256Hex("raw"));
  // In order: no token, text that is no token, a token of another issuer, one issued with another
  // folder's secret, and one whose nonce does not match.
  for (const Credential& credential :
       {Credential{Google, ""}, Credential{Google, "not Base64!"}, Credential{Google, Token("Facebook", "ann")},
        Credential{Google, IssueToken(elsewhere.Path(), {"Google", "ann"})}, Credential{Apple, withNonce, "other"}}) {
    EXPECT_FALSE(SignIn(credential));
  }
  EXPECT_TRUE(SignIn({Apple, withNonce, "raw"}));
  // A new backend on the same context finds the user, so the sign-in outlives the object. Signing
  // out has to undo that as well.
  EXPECT_TRUE(MakeFolderBackend(context)->Auth().CurrentUser());
  backend->Auth().SignOut();
  EXPECT_FALSE(MakeFolderBackend(context)->Auth().CurrentUser());
}

TEST_F(FolderBackendTest, AUserReachesTheSettingsAndTheirOwnSaveAndNothingElse) {
  const std::string ann = SignIn({LoginPlatformType::Google, Token("Google", "ann")}).value().userId;
  EXPECT_TRUE(CanWrite({"user_data", ann}));
  // The account's name is built like a path. The user id made from it must still work as a
  // document name, as the write below shows.
  const std::string bob = SignIn({LoginPlatformType::Google, Token("Google", "../bob")}).value().userId;
  EXPECT_TRUE(CanWrite({"user_data", bob}) && CanRead({"user_data", bob}) && CanRead({"settings", "version"}));
  EXPECT_FALSE(CanWrite({"settings", "version"}));

  // Bob is signed in by now, so Ann's document is a stranger's. The others try an empty name, a
  // way out of an open collection, an absolute path, which would replace the folder when joined to
  // it, and a collection above the folder.
  for (const DocumentPath& path :
       {DocumentPath{"user_data", ann}, DocumentPath{"user_data", ""}, DocumentPath{"settings", "../user_data/" + ann},
        DocumentPath{"settings", "/etc/passwd"}, DocumentPath{"..", "preferences"}}) {
    EXPECT_FALSE(CanRead(path) || CanWrite(path)) << path.collection << "/" << path.name;
    EXPECT_EQ(Await<Outcome>([&](auto reply) { backend->Documents().Delete(path, reply); }), Outcome::Failed);
  }
  backend->Auth().SignOut();
  EXPECT_FALSE(CanRead({"user_data", bob}));
}

// Another installation that shares the folder can leave a link, or a pipe, where a document belongs.
TEST_F(FolderBackendTest, NoDocumentIsReadThroughALinkNorWrittenThroughOne) {
  const std::string ann = SignIn({LoginPlatformType::Google, Token("Google", "ann")}).value().userId;
  const std::filesystem::path folder = context.BackendFolder();
  const std::filesystem::path own = folder / "user_data" / (ann + ".json");
  const TemporaryFolder elsewhere;
  const std::filesystem::path target = elsewhere.Path() / "private.json";
  WriteFileAtomically(target, R"({"private": 1})");
  std::filesystem::create_directories(own.parent_path());
  std::filesystem::create_symlink(target, own);
  EXPECT_FALSE(CanRead({"user_data", ann}));

  // The write puts a file in the place of the link, so the target keeps its text and the document
  // can be read again.
  EXPECT_TRUE(CanWrite({"user_data", ann}));
  EXPECT_EQ(ReadFile(target), R"({"private": 1})");
  EXPECT_TRUE(CanRead({"user_data", ann}));

  std::filesystem::create_directories(folder / "settings");
  // Opening a pipe for reading normally waits for a writer. A backend that did so would hang here
  // and never answer.
  ASSERT_EQ(mkfifo((folder / "settings/version.json").c_str(), 0600), 0);
  EXPECT_FALSE(CanRead({"settings", "version"}));

  std::filesystem::remove_all(own.parent_path());
  // Now the whole collection is a link. Replacing the document itself would no longer help, as the
  // new file would land in the other folder, so the write has to fail.
  std::filesystem::create_directory_symlink(elsewhere.Path(), own.parent_path());
  EXPECT_FALSE(CanWrite({"user_data", ann}));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / (ann + ".json")));
}

// What another installation leaves in the place of the sign-in secret or a watched document is a damaged one, told
// once.
TEST_F(FolderBackendTest, WhatIsNoPlainFileIsADamagedSecretOrDocument) {
  const std::filesystem::path folder = context.BackendFolder();
  std::filesystem::create_directories(folder / "settings");
  ASSERT_EQ(mkfifo((folder / "token_secret").c_str(), 0600), 0);
  EXPECT_TRUE(SignIn({LoginPlatformType::Google, Token("Google", "ann")}));
  // Issuing the token and checking it both need the secret, but there is one warning: the first
  // use replaced the pipe with a secret that the second could read.
  ASSERT_EQ(log.warnings.size(), 1U);
  EXPECT_NE(log.warnings[0].find("token_secret"), std::string::npos) << log.warnings[0];
  // A link is not followed, nor written through.
  const TemporaryFolder elsewhere;
  const std::string foreign(32, 'x');
  WriteFileAtomically(elsewhere.Path() / "secret", foreign);
  std::filesystem::remove(folder / "token_secret");
  std::filesystem::create_symlink(elsewhere.Path() / "secret", folder / "token_secret");
  EXPECT_TRUE(SignIn({LoginPlatformType::Google, Token("Google", "ann")}));
  EXPECT_EQ(ReadFile(elsewhere.Path() / "secret"), foreign);
  EXPECT_EQ(log.warnings.size(), 2U);

  const std::filesystem::path version = folder / "settings/version.json";
  ASSERT_EQ(mkfifo(version.c_str(), 0600), 0);
  std::vector<bool> failed;
  backend->Documents().Listen({"settings", "version"},
                              [&](const DocumentSnapshot& snapshot) { failed.push_back(snapshot.failed); });
  // The pipe is met again at each poll, yet the listener hears of one failure and the log gains
  // one warning.
  for (int poll = 0; poll < 3; ++poll) context.queue.Advance(1s);
  EXPECT_EQ(failed, std::vector<bool>{true});
  EXPECT_EQ(log.warnings.size(), 3U);
  std::filesystem::remove(version);
  WriteFileAtomically(version, R"({"version": 1})");
  // The first poll that finds the good file reports it; the next finds it unchanged and stays
  // silent.
  for (int poll = 0; poll < 2; ++poll) context.queue.Advance(1s);
  EXPECT_EQ(failed, (std::vector<bool>{true, false}));
}

// Two installations may share the folder: a young temporary file may be the other one's write under way.
TEST_F(FolderBackendTest, AStartRemovesTheTemporaryFilesThatAreOldEnoughToBeAbandoned) {
  const std::filesystem::path folder = context.BackendFolder();
  // Two abandoned temporary files, a fresh one, and an old document, which has to stay because age
  // alone must not condemn a file.
  const std::map<std::string, bool> kept{{"user_data/ann.json.tmp-abcdef", false},
                                         {"token_secret.tmp-xyz123", false},
                                         {"user_data/bob.json.tmp-Fresh1", true},
                                         {"user_data/ann.json", true}};
  for (const auto& [name, isKept] : kept) {
    std::filesystem::create_directories((folder / name).parent_path());
    WriteFileAtomically(folder / name, "{}");
    if (!isKept || name.ends_with(".json")) {
      std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - 2h);
    }
  }
  // The fixture's backend started before these files were there, so it takes a second start to
  // clean them up.
  MakeFolderBackend(context);
  for (const auto& [name, isKept] : kept) EXPECT_EQ(std::filesystem::exists(folder / name), isKept) << name;
}

}  // namespace
}  // namespace scrapline
