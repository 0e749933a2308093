#pragma once

// Makes the platform's Japanese user-interface font the programs' default, at the size the
// system gives, so that every caption is drawn in one font that holds its characters.
void useJapaneseUiFont();
