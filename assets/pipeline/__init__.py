"""Turns sources into the files that the game loads, redoing only what has changed."""
