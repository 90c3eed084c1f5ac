#pragma once

class Board;
class ICardTable;

// Lays the board out as the table shows it: every pile root's cards in order with the faces the table
// shows, foundation cards counted as scored, the stock face down in drawing order and the waste face
// up after it. Cards the board does not know are left out. Used when a restored table and the replayed
// steps disagree: the player sees the table, so the board follows it.
void RebuildBoardFromTable(Board& board, ICardTable& table);
