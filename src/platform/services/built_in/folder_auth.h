#pragma once

#include "platform/services/built_in/built_in_services.h"

namespace scrapline {

// Signs in whoever shows a token of a local account. The session lies in the credential store, and holds only for the
// backend folder that granted it.
class FolderAuth final : public Authentication {
 public:
  explicit FolderAuth(ServiceContext& context);

  std::optional<CloudUser> CurrentUser() const override { return user_; }
  void SignIn(const Credential& credential, Reply<CloudSignIn> reply) override;
  void SignOut() override;

 private:
  CloudSignIn Exchange(const Credential& credential);

  ServiceContext& context_;
  std::optional<CloudUser> user_;
};

}  // namespace scrapline
