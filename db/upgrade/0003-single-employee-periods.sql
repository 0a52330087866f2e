-- A period that runs of single employees paid holds the company's later months until every
-- employee of the company on the rolls has his salary of it, and its run record ends only then.
-- Until now such a record was ended by its first run: those whose period an active employee of
-- the company still lacks are opened again, so that they hold the later months as the program
-- now expects. A record whose period every employee has stays as it is. Run twice, it changes
-- nothing more.
UPDATE `hr0910`.`hr_sal_run` r
SET r.`ended_at` = NULL
WHERE r.`whole_run` = 0
  AND r.`ended_at` IS NOT NULL
  AND EXISTS (
      SELECT 1 FROM `hr0910`.`hr_employee` e
      WHERE e.`comp_code` = r.`comp_code` AND e.`emp_disable` = 0 AND e.`emp_flag` = 0
        AND NOT EXISTS (
            SELECT 1 FROM `hr0910`.`hr_emp_salary` s
            WHERE s.`emp_slno` = e.`emp_slno` AND s.`comp_code` = r.`comp_code`
              AND s.`emp_sal_date_from` = r.`emp_sal_date_from`
              AND s.`emp_sal_date_to` = r.`emp_sal_date_to`));
