/*
 * Marks the libraries loaded at the time as not to be unloaded, if the leak sanitizer's entry
 * point is found.
 */
#include "engine/drawing/driver_leaks.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace scrapline {

void KeepDriverLoadedForLeakCheck() {
  if (!dlsym(RTLD_DEFAULT, "__lsan_do_leak_check")) return;
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  // Done after the walk, not within it; `RTLD_NOLOAD` keeps this from loading anything new.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace scrapline
