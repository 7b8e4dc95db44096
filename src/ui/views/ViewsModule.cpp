/*
 * Fills two registries that tie a text name to a member function of a component type.
 * MethodRegistry takes most of the entries, while AnimationEventReceivers takes those whose
 * argument type is spelled out in the registration. The compiler checks the member pointers but
 * not the texts, so a method renamed in C++ must keep its old text here for as long as callers or
 * scene data still use it.
 */
#include "ui/views/ViewsModule.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/MethodRegistry.h"
#include "ui/views/AnimationViews.h"
#include "ui/views/CharacterViews.h"
#include "ui/views/FTUETesting.h"
#include "ui/views/MapInput.h"
#include "ui/views/ScreenFit.h"
#include "ui/views/SmallViews.h"

void RegisterViewsMethods() {
  using engine::AnimationEventReceivers;
  using engine::MethodRegistry;
  using Delivery = Corvane::Games::ZQ::HomeDeliveryCharacterController;

  MethodRegistry::Register<SelectCity>("OnSelectCity", &SelectCity::OnSelectCity);
  MethodRegistry::Register<TrailCurve>("OnClickClaim", &TrailCurve::OnClickClaim);
  MethodRegistry::Register<FTUETesting>("NextFTUE", &FTUETesting::NextFTUE);
  // ComputeSize otherwise runs only from Start, so a call by name is a way to fit the viewport
  // again after the screen has changed.
  MethodRegistry::Register<FixedRatio>("ComputeSize", &FixedRatio::ComputeSize);
  // NumberAnimator has no Start of its own: the count begins only when something calls Animate,
  // and this entry lets that be done by name.
  MethodRegistry::Register<Corvane::Tarvello::Utilities::NumberAnimator>(
      "Animate", &Corvane::Tarvello::Utilities::NumberAnimator::Animate);

  MethodRegistry::Register<SkelEvents>("SetShow", &SkelEvents::SetShow);
  MethodRegistry::Register<SkelEvents>("SetShrug", &SkelEvents::SetShrug);
  MethodRegistry::Register<SkelEvents>("SetFoldedHands", &SkelEvents::SetFoldedHands);
  MethodRegistry::Register<SkelEvents>("SetThumbsUp", &SkelEvents::SetThumbsUp);
  MethodRegistry::Register<SkelEvents>("SetShockOne", &SkelEvents::SetShockOne);
  MethodRegistry::Register<SkelEvents>("SetShockTwo", &SkelEvents::SetShockTwo);
  MethodRegistry::Register<SkelEvents>("SetIdleOne", &SkelEvents::SetIdleOne);
  MethodRegistry::Register<SkelEvents>("SetIdleTwo", &SkelEvents::SetIdleTwo);
  MethodRegistry::Register<SkelEvents>("SetSad", &SkelEvents::SetSad);
  MethodRegistry::Register<NewZuzePopupEvents>("SwitchAnimation", &NewZuzePopupEvents::SwitchAnimation);

  MethodRegistry::Register<Delivery>("SetIdle", &Delivery::SetIdle);
  MethodRegistry::Register<Delivery>("SetWatch", &Delivery::SetWatch);
  MethodRegistry::Register<Delivery>("WatchTimeIdle", &Delivery::WatchTimeIdle);
  MethodRegistry::Register<Delivery>("SetIdleNoTransition", &Delivery::SetIdleNoTransition);
  MethodRegistry::Register<Delivery>("SetIdleForced", &Delivery::SetIdleForced);
  MethodRegistry::Register<Delivery>("SetWin", &Delivery::SetWin);
  MethodRegistry::Register<Delivery>("EntryWalk", &Delivery::EntryWalk);
  MethodRegistry::Register<Delivery>("BagKeep", &Delivery::BagKeep);
  MethodRegistry::Register<Delivery>("WinAnimation", &Delivery::WinAnimation);
  MethodRegistry::Register<Delivery>("LoseAnimation", &Delivery::LoseAnimation);

  // PlayNPCSound appears in both registries: StopAnyVoice is entered by name alone, while
  // PlaySound below is entered with an int argument.
  MethodRegistry::Register<PlayNPCSound>("StopAnyVoice", &PlayNPCSound::StopAnyVoice);
  AnimationEventReceivers::Register<PlayNPCSound, int>("PlaySound", &PlayNPCSound::PlaySound);
  // The template's second argument has to agree with the method's parameter, here NpcEmotion;
  // changing that parameter means changing both emotion entries.
  AnimationEventReceivers::Register<NPCSkelEvents, NpcEmotion>("TriggerAndSetEmotion",
                                                               &NPCSkelEvents::TriggerAndSetEmotion);
  AnimationEventReceivers::Register<NPCSkelEvents, NpcEmotion>("TriggerAndAddEmotion",
                                                               &NPCSkelEvents::TriggerAndAddEmotion);
}
