/*
 * Keeps the platform services in one world system that advances their queue each frame, and offers
 * the backend's dependency check as a task.
 */
#include "adapters/service_host.h"

#include "base/log.h"
#include "engine/scene/world.h"
#include "platform/services/built_in/built_in_services.h"

namespace scrapline {
namespace {

struct ServiceHost final : FrameSystem {
  void BeginFrame() override { context.queue.Advance(Seconds(Time::RealDelta())); }

  // Must stay above `services`: members are built in this order, and the services are made from
  // the context. They are also destroyed before it.
  ServiceContext context{Device::Current()};
  Services services = MakeBuiltInServices(context);
};

}  // namespace

Services& GetServices() { return World::System<ServiceHost>().services; }

void SetServiceScreens(std::unique_ptr<ServiceScreens> screens) {
  World::System<ServiceHost>().context.screens = std::move(screens);
}

Task<DependencyStatus> CheckBackendDependencies() {
  return Ask<DependencyStatus>([](auto reply) { GetServices().backend->CheckDependencies(reply); });
}

Task<bool> ResolveBackendDependencies() {
  // Anything but Available ends as false and a log entry, so callers need not tell the failures
  // apart.
  const DependencyStatus status = co_await CheckBackendDependencies();
  if (status == DependencyStatus::Available) co_return true;
  LogError("The backend's dependencies failed to resolve: {}", EnumName(status));
  co_return false;
}

}  // namespace scrapline
