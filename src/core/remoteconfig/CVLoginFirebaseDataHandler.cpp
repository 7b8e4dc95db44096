#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"

#include "core/registry/VessikDependencyResolver.h"

CVLoginFirebaseDataHandler::CVLoginFirebaseDataHandler() {
  Vessik::Core::Dependency::DependencyResolver::Register<CVLoginFirebaseDataHandler>(this);
}

// A handler made outside the registry registered itself without being owned
// by it; the registry must not hand it out once it is gone.
CVLoginFirebaseDataHandler::~CVLoginFirebaseDataHandler() {
  Vessik::Core::Dependency::DependencyResolver::Release(this);
}
