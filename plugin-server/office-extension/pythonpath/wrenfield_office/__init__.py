"""The office suite's side of the translator: walks documents, spreadsheets and presentations item by item
and has each item translated by the plug-in server WrenfieldExt."""
