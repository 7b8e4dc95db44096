/*
 * Answers the session contract by passing each call to SessionHandler and keeps no state itself,
 * so the installed object works before a session exists and after it is gone. Calls that need the
 * live object look it up afresh and choose a fallback when the pointer is null; the others go
 * straight to SessionHandler's statics.
 */
#include "services/session/SessionService.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "services/session/SessionHandler.h"

bool SessionService::HasInstance() { return SessionHandler::instance() != nullptr; }

engine::Routine SessionService::GetServerTime() {
  SessionHandler* session = SessionHandler::instance();
  // The caller gets a routine to run in both cases, so it needs no null test of its own.
  return session ? session->GetServerTime() : contracts::NoServerTimeRequest();
}

bool SessionService::isRunning() { return SessionHandler::isRunning; }

void SessionService::set_canGetTimeFromServer(bool value) { SessionHandler::canGetTimeFromServer = value; }

bool SessionService::IsOfferAvailable() { return SessionHandler::IsOfferAvailable(); }

bool SessionService::isMiniStoreEnabled() { return SessionHandler::isMiniStoreEnabled; }

engine::DateTime SessionService::CurrentTimeFromServerViaTimestamp() {
  SessionHandler* session = SessionHandler::instance();
  return session ? session->CurrentTimeFromServerViaTimestamp() : engine::DateTime::Now();
}

engine::DateTime SessionService::DailyClock() {
  SessionHandler* session = SessionHandler::instance();
  return session ? session->DailyClock() : SessionHandler::OfflineDailyClock();
}

bool SessionService::isServerTimeFetched() { return SessionHandler::isServerTimeFetched; }

void SessionService::GetServerTimeIfNotKnown() {
  SessionHandler* session = SessionHandler::instance();
  // A default DateTime means no reply has set this clock yet. With isRunning set, no second
  // routine is started beside the first.
  if (session && session->currentTimeFromServerViaTimestamp == engine::DateTime() && !SessionHandler::isRunning)
    session->StartCoroutine(session->GetServerTime());
}

bool SessionService::isChallengeExpired() { return SessionHandler::isChallengeExpired; }

void SessionService::set_isChallengeExpired(bool value) { SessionHandler::isChallengeExpired = value; }

bool SessionService::partyBusDataReadingStarted() { return SessionHandler::partyBusDataReadingStarted; }

void SessionService::set_partyBusDataReadingStarted(bool value) { SessionHandler::partyBusDataReadingStarted = value; }

void SessionService::SaveSessionData() {
  if (SessionHandler* session = SessionHandler::instance()) session->SaveSessionData();
}

std::optional<contracts::SessionContactTimes> SessionService::ContactTimes() {
  SessionHandler* session = SessionHandler::instance();
  // An empty result means there is no session, which differs from a session whose two times are
  // still unset.
  if (!session) return std::nullopt;
  return contracts::SessionContactTimes{session->weekDayTime, session->weekendTime};
}

void InstallSessionForRun(engine::Engine& engine) {
  engine.SetService<contracts::Session>(std::make_shared<SessionService>());
}
