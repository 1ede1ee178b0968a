#pragma once

#include "platform/services/built_in/built_in_services.h"

namespace scrapline {

// One file a document. Anybody may read the collection "settings"; a signed-in user may read, write and delete the
// document of "user_data" that bears their id. All else is refused, as is any name that is not a plain word.
class FolderDocuments final : public DocumentDatabase {
 public:
  FolderDocuments(ServiceContext& context, const Authentication& auth) : context_(context), auth_(auth) {}

  void Read(const DocumentPath& path, Reply<DocumentSnapshot> reply) override;
  void Write(const DocumentPath& path, const nlohmann::json& fields, Reply<Outcome> reply) override;
  void Delete(const DocumentPath& path, Reply<Outcome> reply) override;
  void Listen(const DocumentPath& path, std::function<void(const DocumentSnapshot&)> listener) override;

 private:
  enum class Access { Read, Write };
  struct Watch;

  // Throws when the access is refused or the backend is out of reach.
  std::string FileFor(const DocumentPath& path, Access access) const;
  void Change(const DocumentPath& path, Reply<Outcome> reply, std::function<void(const std::string& file)> change);
  void Poll(const std::shared_ptr<Watch>& watch);

  ServiceContext& context_;
  const Authentication& auth_;
};

}  // namespace scrapline
