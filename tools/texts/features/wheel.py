"""Texts of the lucky wheel and the daily rewards windows."""

ENTRIES = [
    ('Daily7_NextChestIn', 'Next chest in', 'Следующий сундук через'),
]
