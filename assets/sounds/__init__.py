"""The sound effects: a small synthesiser, instruments built on it, and a recipe for each."""
