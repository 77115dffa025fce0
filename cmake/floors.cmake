# The game's floors, bottom to top; each entry is one floor and names its folders. A file
# may include engine/, its own folder and the folders of the floors below its own, never a
# folder beside it or above it: a lower floor reaches an upper one only through a hook
# that the upper floor (or app/, the roof) fills in at boot, as hub/main_map_links.h does.
# Every folder that holds sources is a static library of its own (chatgame_<folder>).
# engine/ knows nothing of the game; server/ is apart and includes no game floor.
set(CHATGAME_FLOORS
  "base"                                      # singletons, utils, scene types, view stack, autoplay
  "sdk audio"                                 # services: the publisher SDK bridge, the audio manager
  "data"                                      # tables, progress, rules, the level script model
  "widgets"                                   # the UI kit, toasts, alerts, the fade, charm effects
  "chat"                                      # the chat level: Game and GameViewController are
                                              # the bases of every level driver and level screen
  "results hub minigames personality"         # screens (never include each other)
  "app")                                      # entry, scenes, boot, loading: knows every screen
