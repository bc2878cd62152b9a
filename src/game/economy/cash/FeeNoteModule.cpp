/*
 * Watches the amount on each pile and shows fees too small to add a pack as a tossed note.
 * Initialize records the piles with their current cash, and OnPostTick compares each later amount
 * with the recorded one. Every pile has at most one note, created on first need and reused after
 * that. The note's own view runs the flight; this module only tells it where to go and whether to
 * stay.
 */
#include "game/economy/cash/FeeNoteModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/FeeNoteView.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/reception/ReceptionController.h"
#include "game/places/reception/ReceptionView.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletController.h"
#include "game/places/toilets/ToiletView.h"

namespace Game {

namespace {
// A note lies flat on what is under it.
constexpr float kNoteHalfThickness = 0.012f;
}  // namespace

FeeNoteModule::FeeNoteModule(FeeNoteModuleView* view) : Module(view) {
  if (_view == nullptr || _view->Note().empty() || _view->Content() == nullptr)
    throw std::logic_error(
        "FeeNoteModule: the game view's node needs a FeeNoteModuleView with its _note and _content");
}

const InjectionTable& FeeNoteModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<FeeNoteModule>(
      Module::InjectionPoints(), Inject::Private<&FeeNoteModule::_gameManager>(),
      Inject::Private<&FeeNoteModule::_timer>());
  return table;
}

// After the cash module, so every pile already shows what it held when the gym loaded.
void FeeNoteModule::Initialize() {
  // Places are collected once, here, and kept as plain pointers, so they must stay alive until
  // Dispose clears the list.
  if (ReceptionController* reception = _gameManager->Reception)
    AddPile(reception->Model(), reception->View().CashPileView(), reception->View().node());
  for (RoomController* room : _gameManager->Rooms)
    AddPile(room->Model(), room->View().CashPileView(), room->View().node());
  for (ToiletController* toilet : _gameManager->Toilets)
    AddPile(toilet->Model(), toilet->View().CashPileView(), toilet->View().node());
  // Cash already there at the start counts as the baseline and is not tossed. A pile with less
  // than a pack gets its note laid down directly.
  for (Pile& pile : _piles)
    if (pile.cash > 0 && Packs(pile, pile.cash) == 0) {
      FeeNoteView& note = NoteFor(pile);
      note.SetKept(true);
      note.Lay(Landing(pile));
    }
  _timer->POST_TICK().Add(Delegate<>::Of<&FeeNoteModule::OnPostTick>(this));
}

void FeeNoteModule::AddPile(const EntityModel& model, const CashPileView* view, const engine::Node& place) {
  // A place without a pile view is left out, so the rest of the code can use the view unchecked.
  if (view != nullptr) _piles.push_back({&model, view, &place, model.Cash, nullptr});
}

void FeeNoteModule::Dispose() {
  _timer->POST_TICK().Remove(Delegate<>::Of<&FeeNoteModule::OnPostTick>(this));
  for (Pile& pile : _piles)
    if (pile.note != nullptr) pile.note->node().SetActive(false);
  _piles.clear();
}

const FeeNoteView* FeeNoteModule::NoteOf(const EntityModel& place) const {
  for (const Pile& pile : _piles)
    if (pile.model == &place) return pile.note;
  return nullptr;
}

void FeeNoteModule::OnPostTick() {
  for (Pile& pile : _piles) {
    const int64_t cash = pile.model->Cash;
    const int packs = Packs(pile, cash);
    // With 10 dollars per pack, going from 3 to 7 tosses a note, while 7 to 12 adds a pack and
    // tosses none. From 12 to 15 the pack count stays at 1, so a note is tossed again. A pile at
    // the pack limit also gets notes, as its count can't rise. Only the net change since the last
    // tick counts.
    if (cash > pile.cash && packs <= Packs(pile, pile.cash)) {
      FeeNoteView& note = NoteFor(pile);
      note.Toss(pile.place->position() + glm::vec3(0.0f, kTossHeight, 0.0f), Landing(pile));
    }
    pile.cash = cash;
    // Set after the toss and on every tick, so a note in flight learns before landing whether to
    // stay. At 7 dollars it stays; at 12 or 0 it leaves.
    if (pile.note != nullptr) pile.note->SetKept(cash > 0 && packs == 0);
  }
}

int FeeNoteModule::Packs(const Pile& pile, int64_t cash) {
  // The limit is applied in 64 bits, so the cast only sees a small number.
  return static_cast<int>(std::min<int64_t>(cash / pile.view->DollarsPerPack, CashPileView::kMaxPacks));
}

glm::vec3 FeeNoteModule::Landing(const Pile& pile) {
  const int packs =
      std::min(Packs(pile, pile.model->Cash), static_cast<int>(pile.view->PackPositions().size()));
  if (packs == 0)
    return pile.view->FirstPlacePos() +
           glm::vec3(0.0f, kNoteHalfThickness - CashPileView::_packSizeY / 2.0f, 0.0f);
  // From the centre of the top pack, 0.039 reaches its upper face and 0.012 more rests the note on
  // it.
  return pile.view->GetPackPosition(packs - 1) +
         glm::vec3(0.0f, CashPileView::_packSizeY / 2.0f + kNoteHalfThickness, 0.0f);
}

FeeNoteView& FeeNoteModule::NoteFor(Pile& pile) {
  // A later fee gets the same note back, so a toss during a flight restarts that flight instead of
  // adding a second note.
  if (pile.note == nullptr) {
    engine::Node* node = engine::Instantiate(_view->Note(), _view->Content());
    pile.note = node->GetComponent<FeeNoteView>();
    if (pile.note == nullptr)
      throw std::logic_error("FeeNoteModule: the note template " + _view->Note().path +
                             " has no FeeNoteView at its root");
  }
  return *pile.note;
}

}  // namespace Game
