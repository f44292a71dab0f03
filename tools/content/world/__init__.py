"""The game's world: its cities, the pieces they are built from, the map through them and the views of them."""
